/*
 * Lists the kinds of unit in one constant table and gathers the drawings that a kind uses. A type
 * named in the list must offer kClass and work with makeUnit.
 */
#include "units/all_units.h"

#include <algorithm>
#include <array>

namespace sancak {
namespace {

// Expands to one entry for each type, in the order of the list. The array is static, so the span
// that unitCatalogue returns stays valid.
template <class... Units>
constexpr std::array kCatalogueOf{CatalogueEntry{&Units::kClass, makeUnit<Units>}...};

}  // namespace

std::span<const CatalogueEntry> unitCatalogue() {
    return kCatalogueOf<
        Tatar, Serdengecti, Hero, TuscanKnight, Woman, EuropeanSwordsman, Reis, TestAdam, Archer,
        TatarArcher, SerdengectiArcher, HeroArcher, Horse, Sipahi, HeroHorse, HeroHorse2, Outpost,
        Outpost2, OttomanOutpost0, ByzantineOutpost0, OttomanTC1, ByzantineTC1, OttomanTC2,
        ByzantineTC2, OttomanTC3, ByzantineTC3, OttomanOutpost1, ByzantineOutpost1, OttomanOutpost2,
        ByzantineOutpost2, OttomanOutpost3, ByzantineOutpost3, OttomanBuilding3, ByzantineBuilding3,
        Kumbet, Tent1, Tent2, Tent3, Tent4, Tent5, Tent7, Haystack, Hut1, Hut2, Home1,
        OttomanBuilding2, ByzantineBuilding2, WallH, WallUL, WallUR, WallDL, WallDR, WallLU, WallRU,
        WallLD, WallRD, WallD1, WallD2, Catapult, Cannon, BarrelCart, OutpostCart, Caravan, Galleon,
        Tree1, Tree2, Tree3, Tree4, Tree5, House, Well, Fence, FenceF, Leather, Barrel, Boiler,
        CampFire, Ghost, Pusher, RiverSound>;
}

std::vector<Drawing> drawingsOf(const UnitClass& unitClass) {
    std::vector<Drawing> pictures;
    for (Motion motion : kMotions) {
        for (int code = 1; code <= lastDirectionCode(unitClass.facing); ++code) {
            for (const Drawing& picture : unitClass.art.clip(motion, Direction{code})) {
                // Clips may share drawings, and each is kept once, where it was first met: A, B,
                // A, C gives A, B, C. The search needs no more than equality, and its cost grows
                // with the number already kept.
                if (std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
            }
        }
    }
    return pictures;
}

}  // namespace sancak
