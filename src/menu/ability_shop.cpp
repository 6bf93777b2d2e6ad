/*
 * Prices, sells and describes the abilities. A fixed table ties each one to its live level in
 * `TheGame`, its save key, its texts and its prices, and the functions find the row and work
 * through its level pointer. A purchase checks the price, the gold and the age, then raises the
 * level, saves it and takes the gold. The live levels hold one side's values at a time, so
 * `loadAbilityLevels` has to run after a change of side, before anything is shown or bought.
 */
#include "menu/ability_shop.h"

#include <algorithm>

#include "core/the_game.h"
#include "menu/upgrade_texts.h"

namespace sancak {
namespace {

// Every ability but charge can be raised beyond its top level, at a price meant never to be paid.
constexpr int kPriceBeyondTop = 100'000'000;
// Far beyond what can be bought, and far below what would overflow a radius or a duration.
constexpr int kHighestLevel = 1000;

// The table itself is constant, but `level` points at a variable that changes in play. Prices are
// picked by the present level: healing at level 2 pays `prices[2]`, 5500, to reach level 3. Charge
// starts at level 1, so its leading 0 is never asked.
constexpr std::array kOffers{
    AbilityOffer{.ability = Ability::Charge,
                 .level = &TheGame::chargeCurrentLevelInt,
                 .saveKey = "ChargeCurrentLevel",
                 .titleKey = "charge",
                 .descriptionKey = "speeds_up_soldiers",
                 .icon = "chargeIcon.png",
                 .europeanIcon = "chargeIconEur.png",
                 .prices = {0, 2000, 6500, 70'000, 150'000, 300'000},
                 .firstLevel = 1},
    AbilityOffer{.ability = Ability::Heal,
                 .level = &TheGame::healCurrentLevelInt,
                 .saveKey = "HealCurrentLevel",
                 .titleKey = "heal",
                 .descriptionKey = "heals_your_soldiers",
                 .icon = "healIcon.png",
                 .europeanIcon = "healIconEur.png",
                 .prices = {950, 2500, 5500, 125'000, 255'000, 5'000'000}},
    AbilityOffer{.ability = Ability::DefenceBoost,
                 .level = &TheGame::defenceBoostCurrentLevelInt,
                 .saveKey = "DefenceBoostCurrentLevel",
                 .titleKey = "defence_boost",
                 .descriptionKey = "soldiers_get_resistance",
                 .icon = "defenceBoostIcon.png",
                 .prices = {1000, 5000, 15'000, 30'000, 170'000, 400'000}},
    AbilityOffer{.ability = Ability::AttackBoost,
                 .level = &TheGame::attackBoostCurrentLevelInt,
                 .saveKey = "AttackBoostCurrentLevel",
                 .titleKey = "attack_boost",
                 .descriptionKey = "soldiers_hit_faster",
                 .icon = "attackBoostIcon.png",
                 .prices = {1000, 5000, 15'000, 30'000, 100'000, 250'000}},
    AbilityOffer{.ability = Ability::Resurrect,
                 .level = &TheGame::resurrectCurrentLevelInt,
                 .saveKey = "ResurrectCurrentLevel",
                 .titleKey = "resurrect",
                 .descriptionKey = "revives_soldiers",
                 .icon = "resurrectIcon.png",
                 .prices = {4000, 8000, 18'000, 32'000, 152'000, 332'000},
                 .firstAge = 1},
    AbilityOffer{.ability = Ability::Convert,
                 .level = &TheGame::convertCurrentLevelInt,
                 .saveKey = "ConvertCurrentLevel",
                 .titleKey = "convert",
                 .descriptionKey = "converts_soldiers",
                 .icon = "convertIcon.png",
                 .prices = {5500, 10'000, 22'000, 36'000, 236'000, 436'000},
                 .firstAge = 2},
};

// Bounds both what can be bought and what is accepted from the save.
int highestLevel(Ability ability) {
    return ability == Ability::Charge ? kTopAbilityLevel : kHighestLevel;
}

// The side is read at the moment of the call, so the same offer gives "HealCurrentLevel" or
// "HealCurrentLevelEuropean". Reading and writing both go through here, which keeps the two sides'
// levels apart.
std::string keyOnThisSide(const AbilityOffer& offer) {
    return offer.saveKey + std::string(TheGame::isEuropean ? "European" : "");
}

// An ability that is not learnt yet shows the strength of its first level.
std::string strengthLine(Ability ability, int level) {
    level = std::max(level, 1);
    if (ability == Ability::Heal) {
        // Level 1 gives 40%, and each further level adds 30: level 3 gives 40 + 30 * 2 = 100%.
        return '(' + TheGame::integerToString(40 + 30 * (level - 1)) + "%)\n";
    }
    if (ability == Ability::Resurrect || ability == Ability::Convert) {
        // Two soldiers for each level, so 12 at level 6.
        return '(' + TheGame::integerToString(2 * level) + ' ' +
               TheGame::getElementText("soldiers") + ")\n";
    }
    return {};
}

}  // namespace

const std::array<AbilityOffer, 6>& abilityOffers() {
    return kOffers;
}

const AbilityOffer& offerOf(Ability ability) {
    // Relies on every ability having a row in `kOffers`; a new one needs its row before it is
    // looked up here.
    return *std::ranges::find(kOffers, ability, &AbilityOffer::ability);
}

std::optional<int> nextLevelPrice(Ability ability) {
    const AbilityOffer& offer = offerOf(ability);
    const int level = *offer.level;
    // Charge at level 6 has nothing more to sell. Healing at 5 still costs `prices[5]`, 5,000,000,
    // and from 6 up to 999 the price beyond the top, since the array ends there.
    if (level < offer.firstLevel || level >= highestLevel(ability)) return {};
    return level < kTopAbilityLevel ? offer.prices[level] : kPriceBeyondTop;
}

bool canBuyAbility(Ability ability) {
    const auto price = nextLevelPrice(ability);
    // The empty price is ruled out first, so `*price` is read only when there is one.
    return price && TheGame::gold >= *price &&
           TheGame::lastUnlockedAge >= offerOf(ability).firstAge;
}

bool upgradeAbilityIfPossible(Ability ability) {
    if (!canBuyAbility(ability)) return false;
    const AbilityOffer& offer = offerOf(ability);
    // Taken before the level goes up, because the price depends on it: healing from 0 to 1 costs
    // 950, but asked after the raise the answer would be 2500.
    const int price = *nextLevelPrice(ability);
    const TheGame::SaveTogether paidFor;
    TheGame::setIntValueForKeyDB(keyOnThisSide(offer), ++*offer.level);
    TheGame::addGold(-price);
    return true;
}

std::string abilityDialogText(Ability ability) {
    const AbilityOffer& offer = offerOf(ability);
    const int level = *offer.level;
    // The text calls level 6 the top even for abilities that `nextLevelPrice` still prices beyond
    // it, so that price is never shown.
    const std::string price = level >= kTopAbilityLevel
                                  ? '(' + TheGame::getElementText("reached_top_level") + ')'
                                  : goldLine("upgrade_cost", nextLevelPrice(ability).value_or(0));
    return TheGame::getElementText(offer.titleKey) + " (" + TheGame::getString_Level() + ' ' +
           TheGame::integerToString(level) + ")\n\n" +
           TheGame::getElementText(offer.descriptionKey) + '\n' + strengthLine(ability, level) +
           '\n' + price + "\n\n";
}

void loadAbilityLevels() {
    for (const AbilityOffer& offer : kOffers) {
        // Clamped while still 64 bits wide, so a huge saved number becomes the highest level
        // instead of being cut to some other value by the cast.
        const std::int64_t saved = TheGame::getIntValueForKeyDB(keyOnThisSide(offer));
        *offer.level = static_cast<int>(
            std::clamp<std::int64_t>(saved, offer.firstLevel, highestLevel(offer.ability)));
        // A negative value counts as no level yet. It has just been clamped to the first level, 1
        // for charge and 0 for the rest, and that is now saved. A value that was too high is
        // corrected only in memory.
        if (saved < 0) TheGame::setIntValueForKeyDB(keyOnThisSide(offer), *offer.level);
    }
}

std::string TheGame::getString_ChargeDialogString() {
    return abilityDialogText(Ability::Charge);
}
std::string TheGame::getString_HealDialogString() {
    return abilityDialogText(Ability::Heal);
}
std::string TheGame::getString_defenceBoostDialogString() {
    return abilityDialogText(Ability::DefenceBoost);
}
std::string TheGame::getString_attackBoostDialogString() {
    return abilityDialogText(Ability::AttackBoost);
}
std::string TheGame::getString_resurrectDialogString() {
    return abilityDialogText(Ability::Resurrect);
}
std::string TheGame::getString_convertDialogString() {
    return abilityDialogText(Ability::Convert);
}

}  // namespace sancak
