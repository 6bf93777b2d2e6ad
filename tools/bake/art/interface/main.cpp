// Bakes the pictures of the menu and of the battle's display.
#include "bake/art/interface/gallery.h"
#include "bake/common/bakery.h"

int main(int argc, char** argv) {
    using namespace sancak::paint;
    sancak::bake::Bakery bakery("interface", argc, argv);
    for (const auto room : {landscapes, charts, portraits, backdrops, frames, emblems, results,
                            abilityIcons, battleIcons, menuIcons, flags, markers}) {
        for (const Commission& commission : room()) {
            // The job holds its own copy of the commission, because the gallery that room()
            // returned is gone once the inner loop ends, and run() comes after that.
            bakery.add(commission.file, [commission](const std::string& path) {
                return save(commission.paint(), path);
            });
        }
    }
    return bakery.run();
}
