// A plain player. Every few seconds he looks the field over and gives an order to each
// squad that needs one; he keeps his army together, but never picks out single soldiers to save.
// He acts only by selecting, ordering, casting and pressing buttons.
#pragma once

#include <optional>

#include "autoplay/player/mission.h"
#include "autoplay/player/terrain.h"

namespace sancak::autoplay {

struct Habits {
    int secondsBetweenOrders;  // give or take one, so that no two seeds fight alike
    int secondsBetweenCasts;   // 0 for one who casts whatever he can at every look
    float legLength;           // how far ahead he sends a squad
};

constexpr Habits kSensible{.secondsBetweenOrders = 2, .secondsBetweenCasts = 0, .legLength = 800};
// The yardstick of the campaign's difficulty: somebody in no hurry, with a mouse.
constexpr Habits kCareless{.secondsBetweenOrders = 8, .secondsBetweenCasts = 24, .legLength = 1100};

class Commander {
public:
    explicit Commander(BattleScene& battle, Habits habits = kSensible)
        : battle_(battle), habits_(habits) {}

    // Once a battle second.
    void command();

private:
    class March;

    void cast();
    void lead(const Troops& force, const std::vector<Vec2>& goals, bool isInAHurry);
    void leadSquad(const Troops& squad, March& march);
    Unit* foeFor(const Unit& leader) const;
    void bringUpTheRear();
    void sendPowder();

    void select(const Troops& troops);
    void attack(const Troops& troops, Unit& target);
    void move(const Troops& troops, Vec2 point);

    BattleScene& battle_;
    Habits habits_;
    int nextOrderSecond_ = 2;
    int nextCastSecond_ = 0;
    // What he sees in this look at the field.
    std::optional<Mission> mission_;
    std::optional<Terrain> terrain_;
    // Where the middle of the army has been.
    std::vector<Vec2> trail_;
};

}  // namespace sancak::autoplay
