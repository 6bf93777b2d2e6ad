/*
 * Checks the pictures that units show: the names and lengths of their lists, the bar's place, the
 * catalogue and the mirroring. The four getters are held as member pointers, so one loop can run
 * them over many classes. A getter does more than return a list: it goes by the unit's direction,
 * places the health bar and, for a ship, can turn the shown heading. A test therefore sets the
 * direction before it calls one.
 */
#include <algorithm>
#include <set>

#include "units/fake_battlefield.h"

namespace sancak {
namespace {

using UnitFrames = FakeBattlefield;
using Getter = const Frames& (OttomanSwordsman::*)();
constexpr Getter kMove = &OttomanSwordsman::getMoveFrames;
constexpr Getter kIdle = &OttomanSwordsman::getIdleFrames;
constexpr Getter kAttack = &OttomanSwordsman::getAttackFrames;
constexpr Getter kDie = &OttomanSwordsman::getDieFrames;

TEST_F(UnitFrames, TheIrregularNames) {
    using enum Direction;
    struct Case {
        UnitMaker make;
        Getter getter;
        Direction direction;
        std::size_t count;
        const char* first;
    };
    for (const Case& c : std::initializer_list<Case>{
             {makeUnit<TuscanKnight>, kMove, Right, 12, "crusade/R098.png"},
             {makeUnit<TatarArcher>, kDie, Up, 9, "tatararcher/UR0026.png"},
             {makeUnit<Hero>, kDie, Right, 14, "bizar/DR0402.png"},
             {makeUnit<Horse>, kAttack, Right, 12, "tarkan/U0438.png"},
             {makeUnit<HeroHorse2>, kAttack, DownRight, 13, "bizat/R0438.png"},
             {makeUnit<Reis>, kMove, SteepDownRight, 13, "serdengecti/varnelserd 1001.png"},
             {makeUnit<Reis>, kIdle, Left, 32, "serdengecti/varnelserd 0472.png"},
             {makeUnit<Catapult>, kDie, Up, 4, "catapult/U0102.png"},
             {makeUnit<OutpostCart>, kAttack, Left, 42, "catapult/r.png"},
             {makeUnit<Caravan>, kMove, Up, 2, "chart/chart_u.png"},
             {makeUnit<Cannon>, kMove, UpLeft, 3, "cannon/cnn_ru1.png"},
             {makeUnit<Cannon>, kDie, Down, 1, "cannon/cnn_rd_dead.png"},
             {makeUnit<Tent1>, kAttack, Up, 3, "buildings/outpost1.png"},
             {makeUnit<Kumbet>, kAttack, Up, 3, "kumbet.png"},
             {makeUnit<House>, kDie, Up, 5, "ottomanswordsman/ottoman_swordsman_dying0.png"}}) {
        // Made but not added to the battlefield, as the getters need no scene. The direction has
        // to be set before the call, since the list is chosen by it.
        const auto unit = c.make({});
        unit->direction = c.direction;
        const Frames& frames = (*unit.*c.getter)();
        EXPECT_EQ(frames.front().image->name(), c.first);
        EXPECT_EQ(frames.size(), c.count) << c.first;
    }
}

TEST_F(UnitFrames, TheBarHangsAboveTheFeetOfThePictureShown) {
    struct Case {
        UnitMaker make;
        Getter getter;
        Vec2 bar;
    };
    // For the TuscanKnight the height goes from 144 idle to 147.2 dying, so the bar's place
    // belongs to the list shown and not to the class alone.
    for (const Case& c : std::initializer_list<Case>{{makeUnit<TuscanKnight>, kIdle, {80, 144}},
                                                     {makeUnit<TuscanKnight>, kDie, {80, 147.2f}},
                                                     {makeUnit<Tatar>, kAttack, {100, 172}},
                                                     {makeUnit<Outpost>, kIdle, {125, 258.18182f}},
                                                     {makeUnit<WallD1>, kDie, {100, 202}},
                                                     {makeUnit<Catapult>, kAttack, {100, 180}},
                                                     {makeUnit<Cannon>, kMove, {125, 183}}}) {
        const auto unit = c.make({});
        unit->direction = Direction::Down;
        (*unit.*c.getter)();
        // The getter was called for its side effect, moving the bar, so its list is dropped.
        EXPECT_LT(distance(unit->healthBarBg->position(), c.bar), 0.001f) << unit->description;
    }
}

TEST_F(UnitFrames, TheCatalogueListsWhateverAUnitShows) {
    // A class added to or taken from the catalogue must change this number.
    ASSERT_EQ(unitCatalogue().size(), 80u);
    for (const auto& [unitClass, make] : unitCatalogue()) {
        std::set<std::string> listed;
        for (const Drawing& drawing : drawingsOf(*unitClass)) listed.insert(drawing.file);

        OttomanSwordsman& unit = *addUnit(make({}));
        ASSERT_EQ(&unit.unitClass(), unitClass);
        // About seventy steps of 0.1 radian run just past a full turn of 6.28, and the speed
        // factor grows alongside from 1 to about 1.7.
        for (float angle = 0; angle < 7; angle += 0.1f) {
            unit.tempSpeedFactor = 1 + angle / 10;
            // The clock stands still, so the unit stays at the origin and the goal's angle is its
            // bearing.
            unit.setTargetLocation({100 * std::cos(angle), 100 * std::sin(angle)});
            for (Getter getter : {kMove, kIdle, kAttack, kDie}) {
                for (const Frame& frame : (unit.*getter)()) {
                    ASSERT_TRUE(listed.contains(frame.image->name())) << frame.image->name();
                }
            }
        }
    }
}

// Turning a thousand soldiers at once must cost no more than looking up their pictures: every
// getter hands out its class's list, and a list is worked out once.
TEST_F(UnitFrames, APictureListIsWorkedOutOnceAndThenOnlyHandedOut) {
    for (const CatalogueEntry& entry : unitCatalogue()) {
        const UnitArt& art = entry.unitClass->art;
        const auto unit = entry.make({});
        auto* ship = dynamic_cast<Galleon*>(unit.get());
        for (int code = 1; code <= lastDirectionCode(entry.unitClass->facing); ++code) {
            const Direction direction{code};
            unit->direction = direction;
            // A ship shows shownHeading and turns it towards direction when asked for a list. With
            // the two equal there is no turn to make, and the list is the one for this direction.
            if (ship) ship->shownHeading = direction;
            const auto isTheClasssOwn = [&](const Frames& frames) {
                return std::ranges::any_of(kMotions, [&](Motion motion) {
                    // Compares addresses, so an equal copy would fail. The test lets a getter hand
                    // out another motion's list, as long as it is the class's own.
                    return &frames == &art.frames(motion, direction);
                });
            };
            for (Getter getter : {kMove, kIdle, kAttack, kDie}) {
                ASSERT_TRUE(isTheClasssOwn((*unit.*getter)())) << unit->description << " " << code;
            }
        }
    }

    int listed = 0;
    const UnitArt art([&](Motion, Direction) {
        ++listed;
        return Clip{{"crusade/R0100.png", {160, 160}}};
    });
    // The codes run from 1 to 8 and start again at turn 8, so the 1000 requests ask for just 8
    // different lists, and the counter must stop there.
    for (int turn = 0; turn < 1000; ++turn) art.frames(Motion::Move, Direction{turn % 8 + 1});
    EXPECT_EQ(listed, 8);
}

TEST_F(UnitFrames, AShipComesAboutOneHeadingASwingAndThenFires) {
    Galleon& ship = spawn<Galleon>();
    Tent2& target = spawn<Tent2>({-900, 0});
    ship.shownHeading = Direction::Right;
    for (const char* picture : {"0005", "0006", "0007", "0008", "0009"}) {
        // Holds before the fifth swing too: the first four only bring the ship round, a quarter
        // turn being four of its sixteen headings, and the fifth fires.
        EXPECT_TRUE(shots.empty());
        swing(ship, target);
        EXPECT_EQ(ship.sprite->image().name(), std::string("galleon/") + picture + ".png");
    }
    EXPECT_EQ(shots.size(), 1u);

    ship.direction = Direction::Down;  // a half turn goes clockwise
    // Asking for the list is what turns the ship, by one heading.
    ship.getMoveFrames();
    EXPECT_EQ(ship.shownHeading, Direction::SteepUpRight);
}

TEST_F(UnitFrames, OnlyOneSidedArtIsMirrored) {
    // The order alone settles the flip, so no time has to pass. Each call below gets a new unit at
    // the origin, which makes the goal its bearing.
    const auto mirroredWalking = [&](OttomanSwordsman& unit, Vec2 to) {
        unit.setTargetLocation(to);
        return unit.sprite->isFlipped();
    };
    EXPECT_FALSE(mirroredWalking(spawn<Tatar>(), {-100, 0}));
    EXPECT_TRUE(mirroredWalking(spawn<Reis>(), {-100, 0}));
    EXPECT_TRUE(mirroredWalking(spawn<TestAdam>(), {100, 0}));
    EXPECT_TRUE(mirroredWalking(spawn<Cannon>(), {-100, 0}));
    EXPECT_FALSE(mirroredWalking(spawn<Cannon>(), {-10, 100}));
}

}  // namespace
}  // namespace sancak
