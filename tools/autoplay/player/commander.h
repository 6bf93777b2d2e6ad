// A plain, sensible player. Every other second he looks the field over and gives an order to each
// squad that needs one; he keeps his army together, but never picks out single soldiers to save.
// He acts only by selecting, ordering, casting and pressing buttons.
#pragma once

#include <optional>

#include "autoplay/player/mission.h"
#include "autoplay/player/terrain.h"

namespace sancak::autoplay {

class Commander {
public:
    explicit Commander(BattleScene& battle) : battle_(battle) {}

    // Once a battle second.
    void command();

private:
    class March;

    void lead(const Troops& force, const std::vector<Vec2>& goals, bool isInAHurry);
    void leadSquad(const Troops& squad, March& march);
    Unit* foeFor(const Unit& leader) const;
    void bringUpTheRear();
    void sendPowder();

    void select(const Troops& troops);
    void attack(const Troops& troops, Unit& target);
    void move(const Troops& troops, Vec2 point);

    BattleScene& battle_;
    // What he sees in this look at the field.
    std::optional<Mission> mission_;
    std::optional<Terrain> terrain_;
    // Where the middle of the army has been.
    std::vector<Vec2> trail_;
};

}  // namespace sancak::autoplay
