#include "bake/art/interface/gallery.h"
#include "bake/art/interface/horizon.h"
namespace sancak::paint {
Gallery landscapes() {
    return {{"skies.jpg", eveningSky}, {"mountains.png", mountainRange}};
}
}  // namespace sancak::paint
