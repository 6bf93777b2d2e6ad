/*
 * Opens battles as the game itself does and judges the fields that result, first for a lone player
 * and then for the two ends of a network game. A battle is chosen, its map is proved to load, and
 * only then is the battle scene shown and handed to a check. Side, crazy mode and network role are
 * static settings of the game, so they must be set before a battle is opened. Armies from two
 * openings are compared as copied lists, not through their units.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "battle/battle_scene.h"
#include "battle/map/loader.h"
#include "core/the_game.h"
#include "engine/log.h"
#include "lan/wiretap.h"
#include "menu/progress.h"
#include "support/fresh_game.h"

namespace sancak {
namespace {

using namespace testing;
using Unit = OttomanSwordsman;

class BakedMaps : public Test {
protected:
    // Null when the map does not load, for the game would quietly play its small one.
    const BattleScene* open(int age, int number) {
        chooseBattle(ages[age].battles[number], age, number);
        // An empty scene takes the old battle's place before the next is made. The game owns what
        // it shows, so a pointer returned from here is only borrowed: copy what is needed before
        // opening again.
        game.show(std::make_unique<Scene>());
        if (!loadMap(TheGame::currentlySelectedBattle.mapFile)) return nullptr;
        game.show(BattleScene::createScene());
        return BattleScene::current();
    }

    // The last age is included. An assertion that fails inside the check ends that one call, and
    // the remaining battles are still visited.
    template <typename Check>
    void forEachBattleUpTo(int lastAge, Check check) {
        for (int age = 0; age <= lastAge; ++age) {
            for (int number = 0; number < std::ssize(ages[age].battles); ++number) {
                SCOPED_TRACE(battleKey(age, number));
                check(age, number);
            }
        }
    }

    FreshGame game;
    Wiretap wire;
    // Comes after the fresh game, for members are built in order and the progress must be read
    // from that game.
    Ages ages = loadProgress();
};

std::vector<const Unit*> troopsOf(const BattleScene& battle, Team side) {
    std::vector<const Unit*> troops;
    std::ranges::copy_if(battle.units, std::back_inserter(troops), [&](const Unit* unit) {
        return unit->team == side && isMobileAttacker(*unit);
    });
    return troops;
}

void expectAFitField(const BattleScene* battle) {
    constexpr float kClearOfTheBarrel = 150;
    ASSERT_NE(battle, nullptr);
    EXPECT_THAT(troopsOf(*battle, Team::Player), Not(IsEmpty()));
    // An enemy without a single attacker on the field is still a fit one if something there
    // produces them.
    EXPECT_GT(battle->getAliveEnemyAttackerCount() + battle->getActiveEnemyProducerCount(), 0);

    const Vec2 barrel = battle->basePoint + Vec2{50, 50};
    EXPECT_TRUE(battle->isBlocked(tileOf(barrel))) << "the desktop's barrel stands in the open";
    for (const Unit* unit : battle->units) {
        if (!unit->mobile) continue;
        // Ships are the one kind of moving unit that may stand on a blocked tile.
        EXPECT_FALSE(battle->isBlocked(tileOf(unit->position())) &&
                     unit->unitType != UnitType::Ship)
            << unit->description << ' ' << unit->id << " stands on blocked ground";
        EXPECT_GT(BattleScene::distanceOfVectorsAtSlope(unit->position(), barrel),
                  kClearOfTheBarrel);
    }
}

TEST_F(BakedMaps, EveryBattleLoadsOnBothSidesAndInCrazyMode) {
    const LogCapture complaints;
    for (const bool isEuropean : {false, true}) {
        chooseSide(isEuropean);
        // The table is read again because the side has just changed.
        ages = loadProgress();
        for (const bool isCrazy : {false, true}) {
            TheGame::crazyMode = isCrazy;
            forEachBattleUpTo(kLastAge,
                              [&](int age, int number) { expectAFitField(open(age, number)); });
        }
    }
    EXPECT_THAT(complaints.lines(), IsEmpty());
}

// Number, kind, health and damage.
using Roll = std::vector<std::tuple<int, std::string, float, float>>;

// Keeps the order of the battle's units, so two rolls are equal only if the units were also
// created in the same order.
Roll rollOf(const BattleScene& battle, Team side) {
    Roll roll;
    for (const Unit* unit : battle.units) {
        if (unit->team != side || !unit->attacker) continue;
        roll.emplace_back(unit->id, unit->description, unit->health, unit->damage);
    }
    return roll;
}

Roll unnumbered(Roll roll) {
    // Picking by type works because the number is the only int in the tuple. The roll came by
    // value, so the caller's keeps its numbers.
    for (auto& entry : roll) std::get<int>(entry) = 0;
    return roll;
}

TEST_F(BakedMaps, HostAndGuestFieldEqualArmiesAndNumberThemAlikeWhateverTheirSaves) {
    TheGame::isMultiplayer = true;
    const auto join = [&](bool isHost, int age, int number) {
        TheGame::isMaster = isHost;
        TheGame::isEuropean = !isHost;
        // If these levels counted for the local side alone, the two armies below would differ.
        TheGame::tatarArcherCurrentLevel = TheGame::tatarHorsemanCurrentLevel = 3;
        return open(age, number);
    };
    forEachBattleUpTo(kLastNetworkAge, [&](int age, int number) {
        const BattleScene* host = join(true, age, number);
        ASSERT_NE(host, nullptr);
        const Roll hosts = rollOf(*host, Team::Player);
        const Roll guests = rollOf(*host, Team::Enemy);
        const int unitCount = host->nextUnitId;
        EXPECT_THAT(hosts, Not(IsEmpty()));
        // Two units of one battle do not share a number, so the sides can be compared only without
        // them.
        EXPECT_EQ(unnumbered(hosts), unnumbered(guests));

        const BattleScene* guest = join(false, age, number);
        // The guest sees the sides swapped: its own troops are the host's enemies, down to the
        // same numbers.
        EXPECT_EQ(rollOf(*guest, Team::Player), guests);
        EXPECT_EQ(rollOf(*guest, Team::Enemy), hosts);
        // With equal counters, the next unit to appear gets the same number on both machines.
        EXPECT_EQ(guest->nextUnitId, unitCount);
    });
}

}  // namespace
}  // namespace sancak
