// The small vocabularies of a unit: its side, state, kind and orders.
// The numbers are fixed, because maps and the other device of a LAN battle rely on them.
#pragma once

#include <cstddef>

namespace sancak {

// Player and ally stand together against the enemy; a neutral is nobody's foe.
enum class Team { Player = 1, Enemy = 2, Neutral = 3, Ally = 4 };

enum class AnimState { Idle = 1, Attacking = 2, Moving = 3, Dead = 4, Stopped = 6 };

// Each of the first three meets an armour of its own; nothing stops an explosion.
enum class DamageType { Melee = 1, Arrow = 2, Siege = 3, Explosion = 4 };

enum class Behaviour { Normal = 1, Raid = 2, Guard = 3 };

enum class UnitType {
    None = 0,
    Archy = 1,
    Swordy = 2,
    Horsy = 3,
    Siegy = 5,
    Fort = 10,
    Tree = 11,
    Structure = 13,
    Barrel = 14,
    Healer = 15,
    Cart = 16,
    Wall = 17,
    Ghost = 18,
    Ship = 19,
};

// The kinds that bleed, and that count as kills and losses.
constexpr bool isSoldier(UnitType type) {
    return type == UnitType::Archy || type == UnitType::Swordy || type == UnitType::Horsy;
}

// What runs on a unit's body. Each kind is stopped by its tag without disturbing the others.
enum class ActionTag { Walk = 1, Animation = 3, Push = 5, KnockBack = 6, Blink = 7 };

// What a producer can send out. Each is named after its map key.
enum class Product {
    BanditArcher,
    BanditHorseman,
    Cataphract,
    BanditFast,
    BanditArmored,
    Archer,
    TuscanKnight,
    Knight,
    Spearman,
    Tatar,
    Woman,
    TatarArcher,
    TatarHorseman,
    Serdengecti,
    SerdengectiArcher,
    SerdengectiHorseman,
    Catapult,
    Cannon,
    Siegy,
    Horsy,
    Swordy,
    Archy,
    BarrelCart,
    Barrel,
    OutpostCart,
    AggressiveOutpostCart,
    Caravan,
    AggressiveCaravan,
};
inline constexpr std::size_t kProductCount = 28;

}  // namespace sancak
