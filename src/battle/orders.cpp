// What the player tells the selected units. In a network battle the peer hears each order too.
#include <string>
#include <utility>

#include "battle/battle_scene.h"
#include "battle/display/display.h"
#include "core/the_game.h"
#include "engine/audio.h"
#include "lan/tcp_server.h"
#include "units/effects.h"

namespace sancak {
namespace {

using Unit = OttomanSwordsman;

constexpr float kFormationSpacing = 80;
constexpr Size kPointerSize{96, 96};
constexpr float kPointerFrameSeconds = 0.06f;
constexpr Colour kBlush{255, 190, 190};
constexpr float kBlinkSeconds = 0.1f;

// One foot soldier and one archer answer an order; the horses are heard together afterwards.
class Chorus {
public:
    using Voice = void (BattleScene::*)(UnitType, bool);

    Chorus(BattleScene& battle, Voice voice) : battle_(battle), voice_(voice) {}

    // Called for each unit that obeys. The test for a woman stands before the exchange, so she
    // neither speaks nor uses up the foot soldier's turn.
    void join(const Unit& unit) {
        const UnitType type = unit.unitType;
        if (type == UnitType::Horsy) ++horses_;
        if ((type == UnitType::Swordy && !isWoman(unit) && !std::exchange(hasFoot_, true)) ||
            (type == UnitType::Archy && !std::exchange(hasArcher_, true))) {
            (battle_.*voice_)(type, false);
        }
    }

    // Needs the full count, so it is called once, after the loop over the units. A herd of
    // kSmallestHerd or more gets one shared sound, fewer horses one of the single gallops.
    void gallop() const {
        if (horses_ >= kSmallestHerd) {
            audio().playEffect("sounds/gallopall.mp3");
        } else if (horses_ > 0) {
            playOneOf("sounds/gallop", 2);
        }
    }

private:
    BattleScene& battle_;
    Voice voice_;
    bool hasFoot_ = false;
    bool hasArcher_ = false;
    int horses_ = 0;
};

// The team is not looked at here; the orders that are for the player's own units test it
// themselves.
bool takesOrders(const Unit& unit) {
    return unit.selected && !unit.dead;
}

void tellPeer(OrderType type, const Unit& unit, Vec2 place) {
    if (!TheGame::isMultiplayer) return;
    // Places travel as whole numbers: 120.7 is sent as 120.
    TCPServer::sendData({type, {unit.id, wholePart(place.x), wholePart(place.y)}});
}

// Unlike walkOff, this leaves the unit's target and its path planning as they are.
void march(Unit& unit, Vec2 place) {
    unit.setTargetLocation(place);
    tellPeer(OrderType::UnitMoveOrderMessage, unit, place);
}

void setOn(BattleScene& battle, Unit& unit, Unit& target, bool asOrdered) {
    // Set before the target, so that the flag already holds when setTargetUnit runs.
    unit.attackOrdered = asOrdered;
    unit.setTargetUnit(&target);
    if (TheGame::isMultiplayer) battle.sendUnitAttackOrder(&unit, &target, asOrdered);
}

void pointAt(Sprite& pointer, const Unit& target) {
    pointer.setPosition(target.position() + Vec2{0, target.height});
    pointer.run(animate(attackPointerFrames(), kPointerFrameSeconds));
}

void blink(Sprite& body) {
    // A second blink would take the blush for the body's own colour and leave it on.
    if (body.isRunning(ActionTag::Blink)) return;
    // Makes an action that sets the colour when its turn comes; nothing changes while the sequence
    // is being built.
    const auto tint = [&body](Colour colour) {
        return call([&body, colour] { body.setColour(colour); });
    };
    // The body's own colour is read here, before the first blush. The steps give two blushes of
    // 0.1 seconds, 0.1 seconds apart, and end on that colour.
    body.run(sequence(tint(kBlush), wait(kBlinkSeconds), tint(body.colour()), wait(kBlinkSeconds),
                      tint(kBlush), wait(kBlinkSeconds), tint(body.colour())),
             ActionTag::Blink);
}

}  // namespace

const Frames& attackPointerFrames() {
    // Built at the first call and shared by all later ones, so the reference stays good. Six
    // frames at 0.06 seconds last 0.36 seconds, and the one named none comes last.
    static const Frames frames = [] {
        Frames stages;
        for (const char* stage : {"4", "3", "2", "1", "0", "none"}) {
            stages.emplace_back(std::string("attackpointer/attackpointer") + stage + ".png",
                                kPointerSize);
        }
        return stages;
    }();
    return frames;
}

void BattleScene::standDown(Unit& unit) {
    unit.behaviour = Behaviour::Normal;
    unit.guardMark->setVisible(false);
}

// The old target and the attack order are dropped before the new place is set, so the unit is not
// left with both a fight and a walk.
void BattleScene::walkOff(Unit& unit, Vec2 place) {
    unit.targetUnit = nullptr;
    unit.attackOrdered = false;
    unit.usePathPlanning = false;
    unit.setTargetLocation(place);
}

void BattleScene::halt(Unit& unit) {
    unit.usePathPlanning = false;
    unit.sprite->stopActions(ActionTag::Walk);
    unit.sprite->stopActions(ActionTag::Animation);
    unit.animState = AnimState::Stopped;
    unit.forgetTargetUnit();
}

// The target must not be null. The flag named ordered does not reach the attack itself: it decides
// whether the units give up guarding or raiding.
void BattleScene::setAllSelectedAttackersTarget(Unit* target, bool ordered) {
    const bool isDuel = TheGame::isMultiplayer;
    Chorus chorus(*this, &BattleScene::sayAttack);
    for (Unit* unit : units) {
        if (!takesOrders(*unit) || unit->team != Team::Player) continue;
        // A building that can attack takes the target too; one that can neither attack nor move is
        // passed over.
        if (!unit->attacker && !unit->mobile) continue;
        if (!isDuel) unit->usePathPlanning = false;
        if (unit->attacker) {
            setOn(*this, *unit, *target, true);
            chorus.join(*unit);
        } else if (isBarrelCart(*unit)) {
            // The cart is no attacker but is still set on the target. In a network battle it goes
            // without the mark of an ordered attack.
            setOn(*this, *unit, *target, !isDuel);
        } else {
            // Other walkers that cannot fight just go to where the target stands now.
            march(*unit, target->position());
        }
        if (ordered || (isDuel && !unit->attacker)) standDown(*unit);
    }
    chorus.gallop();

    orderedTarget = target;
    pointAt(*attackPointer, *target);
    if (target->sprite != nullptr) blink(*target->sprite);
}

void BattleScene::moveAllSelectedMobilesToMapLocation(Vec2 point, bool ordered) {
    const std::vector<Vec2> slots =
        findEmptyLocationsAroundPoint(point, kFormationSpacing, getCurrentlySelectedUnitCount());
    auto slot = slots.begin();
    Chorus chorus(*this, &BattleScene::sayMove);
    for (Unit* unit : units) {
        if (!takesOrders(*unit) || !unit->mobile) continue;
        walkOff(*unit, *slot);
        tellPeer(OrderType::UnitMoveOrderMessage, *unit, *slot);
        // Moves on only when a unit has taken the slot, so units that are passed over use none and
        // no two walkers are sent to the same one.
        ++slot;
        chorus.join(*unit);
        if (ordered) standDown(*unit);
    }
    chorus.gallop();
}

void BattleScene::stopAllSelectedMobiles(bool guard) {
    for (Unit* unit : units) {
        if (!takesOrders(*unit) || !unit->mobile) continue;
        halt(*unit);
        if (!guard) continue;
        unit->behaviour = Behaviour::Guard;
        // Taken after the halt, so the post is where the unit stopped; the peer is told the same
        // place.
        unit->guardPost = unit->position();
        unit->guardMark->setVisible(true);
        tellPeer(OrderType::UnitGuardOrderMessage, *unit, unit->guardPost);
    }
}

void BattleScene::setAllProducersRallyPoint(Vec2 point) {
    for (Unit* unit : units) {
        // Only standing producers have their rally point moved by this order.
        if (!takesOrders(*unit) || !unit->producer || unit->mobile) continue;
        if (unit->team != Team::Player) continue;
        unit->hasRallyPoint = true;
        unit->rallyPoint = findEmptyLocationsAroundPoint(point, kFormationSpacing, 1).front();
        // The flag is made at the first order and moved by later ones, so a building never has
        // two.
        if (unit->rallyFlag == nullptr) unit->rallyFlag = mapNode->make<Sprite>("rallyFlag.png");
        unit->rallyFlag->setPosition(unit->rallyPoint);
        // The depth follows from the place, so it has to be set anew with each move.
        unit->rallyFlag->setZ(depthOf(unit->rallyPoint));
    }
}

// Sends without asking for the mode; setOn calls it in network battles only.
void BattleScene::sendUnitAttackOrder(const Unit* attacker, const Unit* target, bool ordered) {
    TCPServer::sendData(
        {OrderType::UnitAttackOrderMessage, {attacker->id, target->id, ordered ? 1 : 0}});
}

}  // namespace sancak
