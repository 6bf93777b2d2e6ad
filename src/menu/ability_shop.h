// The six battlefield abilities as the menu sells them: prices, save keys, and the text that says
// what the next level brings. Each side learns its own levels.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "battle/abilities.h"

namespace sancak {

inline constexpr int kTopAbilityLevel = 6;

struct AbilityOffer {
    Ability ability;
    int* level;
    const char* saveKey;
    const char* titleKey;
    const char* descriptionKey;
    const char* icon;
    const char* europeanIcon = icon;
    std::array<int, kTopAbilityLevel> prices;  // of the next level, by the present one
    int firstLevel = 0;
    int firstAge = 0;
};

const std::array<AbilityOffer, 6>& abilityOffers();
const AbilityOffer& offerOf(Ability ability);

// Empty when there is nothing more to learn.
std::optional<int> nextLevelPrice(Ability ability);
bool canBuyAbility(Ability ability);
bool upgradeAbilityIfPossible(Ability ability);

std::string abilityDialogText(Ability ability);

// Reads the levels of the side being played, and saves the first level where there is none yet.
void loadAbilityLevels();

}  // namespace sancak
