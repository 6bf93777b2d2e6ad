#include "bake/art/figures/frames/frames.h"

int main(int argc, char** argv) {
    sancak::bake::Bakery bakery("figures", argc, argv);
    sancak::art::addCommanders(bakery);
    sancak::art::addVehicles(bakery);
    sancak::art::addSoldiers(bakery);
    return bakery.run();
}
