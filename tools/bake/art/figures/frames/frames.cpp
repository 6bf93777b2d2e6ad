#include "bake/art/figures/frames/frames.h"

namespace sancak::art {

std::string numbered(std::string_view stem, int number) {
    const std::string digits = std::to_string(number);
    return std::string(stem) + std::string(4 - digits.size(), '0') + digits + ".png";
}

void addFrame(bake::Bakery& bakery, std::string name, std::function<Image()> draw) {
    bakery.add(std::move(name),
               [draw = std::move(draw)](const std::string& path) { return draw().savePng(path); });
}

}  // namespace sancak::art
