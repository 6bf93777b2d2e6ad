// The six abilities that the player casts on a circle of the map, and what each is worth at the
// level that the player owns.
#pragma once

#include <array>
#include <cstddef>

namespace sancak {

// In the order of `BattleScene::castActive` and `BattleScene::castAreas`.
enum class Ability { Charge, Heal, DefenceBoost, AttackBoost, Resurrect, Convert };

inline constexpr std::array kAllAbilities{Ability::Charge,       Ability::Heal,
                                          Ability::DefenceBoost, Ability::AttackBoost,
                                          Ability::Resurrect,    Ability::Convert};
inline constexpr std::size_t kAbilityCount = kAllAbilities.size();

constexpr std::size_t indexOf(Ability ability) {
    return static_cast<std::size_t>(ability);
}

// The cooldowns and their labels hold the attack boost before the defence boost.
constexpr std::size_t cooldownIndexOf(Ability ability) {
    constexpr std::array<std::size_t, kAbilityCount> kIndexes{0, 1, 3, 2, 4, 5};
    return kIndexes[indexOf(ability)];
}

// 0 for an ability that the player has not bought.
int abilityLevel(Ability ability);
// For this battle only: the save keeps the level that was bought.
void lendAbilityLevel(Ability ability, int level);
float castRadius(Ability ability);

}  // namespace sancak
