/*
 * Answers questions about words from constant tables of names, keys and shorthands. The tables
 * hold their words as text with single spaces between them, which wordsOf splits. Kinds are
 * unfolded from their families once, at the first lookup, and then shared by all callers. The
 * views handed out point into string literals, so they stay valid as long as the program runs.
 */
#include "bake/maps/vocabulary.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sancak::maps {
namespace {

// Kinds that share a role and a radius, so that a new one usually needs just its name added. A
// name belongs in one family only, since findKind stops at the first match.
struct Family {
    Role role;
    float radius;
    std::string_view names;
};

// Where a list runs over several literals, each but the last must end in a space. Without it the
// last word of one and the first of the next would fuse into a single unknown name.
constexpr std::array kFamilies{
    Family{Role::Levelled, 30, "swordy swordyForBuyer archy archyForBuyer"},
    Family{Role::Levelled, 42, "horsy horsyForBuyer"},
    Family{Role::Levelled, 75, "siegy"},
    Family{Role::Soldier, 30,
           "banditFast banditArmored banditArcher tuscanKnight knight archer woman tatar "
           "tatarArcher serdengecti serdengectiArcher reis testAdam barrelCart"},
    Family{Role::Soldier, 42, "banditHorseman cataphract tatarHorseman sipahi"},
    Family{Role::Soldier, 75, "catapult cannon outpostCart caravan"},
    Family{Role::Ship, 190, "galleon galleonForAge4"},
    Family{Role::Fort, 50, "outpost outpost2"},
    Family{Role::Fort, 85,
           "ottomanOutpost0 ottomanOutpost1 ottomanOutpost2 ottomanOutpost3 byzantineOutpost0 "
           "byzantineOutpost1 byzantineOutpost2 byzantineOutpost3"},
    Family{Role::Fort, 150, "ottomanTC1 byzantineTC1"},
    Family{Role::Fort, 250, "ottomanTC2 ottomanTC3 byzantineTC2 byzantineTC3"},
    Family{Role::Building, 85, "ottomanBuilding3 byzantineBuilding3 kumbet"},
    Family{Role::Building, 115,
           "tent1 tent2 tent3 tent4 tent5 tent7 hut1 hut2 home1 ottomanBuilding2 "
           "byzantineBuilding2"},
    Family{Role::Building, 150, "house"},
    Family{Role::Supply, 30, "barrel boiler"},
    Family{Role::Scenery, 0, "ghost riverSound"},
    Family{Role::Scenery, 35, "campFire well leather tree1 tree2 tree3 tree4 tree5"},
    Family{Role::Scenery, 75, "haystack fence fenceF pusher"},
};

// Names of kinds are keys as well, but isMapKey asks findKind for those, so they need no entry
// here. The space at the end of each literal matters as it does in the families.
constexpr std::string_view kMapKeys =
    // of the battle
    "playerSoldiersLevelUp wind snowRate snowSize rainRate rainSize buildingBrightness crazyX "
    "crazyHD winTime retreatRate disableConvert alliesCountDead woundedEnemiesRun chargeAllies "
    "enemyArrowsHaveFire powersReloadFast "
    // of a unit
    "team immuneToPlayerDamage attacker nonAttackable healthFactor damageFactor speedFactor speed "
    "attackSpeedFactor rangeFactor autoAttackFactor radiusFactor scaleFactor behaviour blue red "
    "kizil dark spirit green yellow purple cyan black glowing winIfDies looseIfDies winIfAllDie "
    "looseIfAllDie raidTime allyTime "
    // of a producer, beside the kinds that it makes
    "productionBegins productionEnds aggressiveOutpostCart aggressiveCaravan catapultForAge4 "
    "spearman "
    // of an area
    "winIfAllyEnters winIfWomanEnters winIfEnemyEnters winIfPlayerEnters looseIfAllyEnters "
    "looseIfEnemyEnters looseIfPlayerEnters alliesRescued playersRescued enemiesRescued "
    "messageTextElement image notTextElement notImage";

// The keys are separated by spaces, each with its value after an equals sign or bare, as glowing
// is. Names used here should also stand in kMapKeys. No row may have empty keys, because
// longhandOf returns empty for a word that it does not know.
struct Shorthand {
    std::string_view word;
    std::string_view keys;
};

constexpr std::array kShorthands{
    Shorthand{"raid", "behaviour=raid"},
    Shorthand{"guard", "behaviour=guard"},
    Shorthand{"commander", "healthFactor=6 damageFactor=2 scaleFactor=1.25 glowing"},
    // A producer of nothing wears a badge, and the field is not won while it stands.
    Shorthand{"marked", "spearman=1"},
    Shorthand{"rain", "rainRate=2"},
    Shorthand{"storm", "rainRate=4 rainSize=1.3 wind=-25 buildingBrightness=225"},
    Shorthand{"snowfall", "snowRate=1.5"},
    Shorthand{"blizzard", "snowRate=3 snowSize=1.2 wind=30"},
    Shorthand{"dusk", "buildingBrightness=210"},
    Shorthand{"night", "buildingBrightness=160"},
};

// The words are views into the caller's text, which has to outlive them. Two spaces in a row would
// yield an empty word.
std::vector<std::string_view> wordsOf(std::string_view list) {
    std::vector<std::string_view> words;
    while (!list.empty()) {
        // For the last word find returns npos, and substr then takes all that is left.
        words.push_back(list.substr(0, list.find(' ')));
        // The extra one drops the space, but no space follows the last word, and removing more
        // than is there is undefined. In "red blue" the first turn removes 4 letters and the
        // second min(4, 5) = 4.
        list.remove_prefix(std::min(list.size(), words.back().size() + 1));
    }
    return words;
}

std::vector<Kind> allKinds() {
    std::vector<Kind> kinds;
    for (const Family& family : kFamilies) {
        for (const std::string_view name : wordsOf(family.names)) {
            kinds.push_back({name, family.role, family.radius});
        }
    }
    return kinds;
}

}  // namespace

const Kind* findKind(std::string_view name) {
    // Built once and never changed afterwards, so the pointers returned stay good and callers may
    // keep them.
    static const std::vector<Kind> kKinds = allKinds();
    // Compares the whole name, upper and lower case included.
    const auto found = std::ranges::find(kKinds, name, &Kind::name);
    return found == kKinds.end() ? nullptr : &*found;
}

bool isMapKey(std::string_view name) {
    return isAmong(name, kMapKeys) || findKind(name) != nullptr;
}

std::string_view longhandOf(std::string_view word) {
    const auto found = std::ranges::find(kShorthands, word, &Shorthand::word);
    return found == kShorthands.end() ? std::string_view() : found->keys;
}

bool isAmong(std::string_view word, std::string_view list) {
    // Matches whole words: tent is not among "tent1 tent2". An empty list holds nothing. The list
    // is split anew at each call.
    return std::ranges::count(wordsOf(list), word) > 0;
}

}  // namespace sancak::maps
