/*
 * Plays finger gestures on a displayed battle and checks what they select, order, move or zoom.
 * Units are added at offsets from kMiddle, and seenAt turns a unit, a button or such an offset
 * into the screen point to touch. A bare game.tap leaves the tap undecided until time passes,
 * while the result of the fixture's own tap can be checked at once. Several tests then look at the
 * point under the screen's centre to tell whether the map has moved.
 */
#include "battle/display_fixture.h"

namespace sancak {
namespace {

class Fingers : public DisplayFixture {
protected:
    // GoogleTest builds a new fixture for each test, so no selection, zoom or pending tap carries
    // over.
    void SetUp() override { begin(); }

    Vec2 pointInView() const { return battle->mapNode->toLocal(TheGame::screenSize.centre()); }
};

TEST_F(Fingers, ATapSelectsThenMarchesThenAttacks) {
    OttomanSwordsman* soldier = add<Tatar>({0, 0});
    OttomanSwordsman* enemy = add<EuropeanSwordsman>({600, 0}, Team::Enemy);

    game.tap(seenAt(soldier));
    game.advance(0.15f);
    EXPECT_FALSE(soldier->selected) << "it may still become a double tap";
    // By now 0.65 seconds have passed without a second tap, so the first counts as a single one.
    game.advance(0.5f);
    EXPECT_TRUE(soldier->selected);

    tap(seenAt({-400, 200}));
    EXPECT_LT(distance(soldier->targetLocation, kMiddle + Vec2{-400, 200}), 1);

    tap(seenAt(enemy) + Vec2{35, 0});  // a near miss counts
    EXPECT_EQ(soldier->targetUnit, enemy);
}

TEST_F(Fingers, ABarrelIsAttackedBeforeTheEnemyBesideIt) {
    OttomanSwordsman* soldier = add<Tatar>({0, 0});
    OttomanSwordsman* barrel = add<Barrel>({600, 0}, Team::Neutral);
    // Enemy and barrel share one spot, and an immobile enemy does not walk away from it, so the
    // tap has to choose between them.
    add<EuropeanSwordsman>({600, 0}, Team::Enemy)->mobile = false;
    soldier->select();
    tap(seenAt(barrel));
    EXPECT_EQ(soldier->targetUnit, barrel);
}

TEST_F(Fingers, ADoubleTapSelectsTheLikesInViewOrLetsEverybodyGo) {
    const OttomanSwordsman* tapped = add<Tatar>({0, 0});
    const OttomanSwordsman* inView = add<Tatar>({300, 0});
    add<Tatar>({1500, 0});
    add<TatarArcher>({-300, 0});

    game.tap(seenAt(tapped));
    tap(seenAt(tapped));
    EXPECT_TRUE(tapped->selected && inView->selected);
    // The Tatar 1500 away is out of view and the archer is of another kind, which leaves two.
    EXPECT_EQ(battle->getCurrentlySelectedUnitCount(), 2);

    game.tap(seenAt({0, 300}));
    tap(seenAt({0, 300}));
    EXPECT_EQ(battle->getCurrentlySelectedUnitCount(), 0);
    EXPECT_EQ(tapped->position(), kMiddle) << "neither tap was an order";
}

TEST_F(Fingers, ADragMovesTheMapTwiceAsFarUpToItsEdgeAndGivesNoOrder) {
    OttomanSwordsman* soldier = add<Tatar>({0, 0});
    soldier->select();
    const Vec2 before = battle->mapNode->position();
    game.drag({600, 300}, {700, 250});
    // Long enough for a single tap to take effect, so a drag mistaken for one would have sent the
    // soldier off by now.
    game.advance(0.6f);
    EXPECT_LT(distance(battle->mapNode->position(), before + Vec2{200, -100}), 0.1f);
    EXPECT_EQ(soldier->position(), kMiddle);

    game.drag({300, 200}, {1000, 650});
    // Doubled, this drag would shift the map by 1400, 900; it stops at the edge, where the node's
    // position is zero.
    EXPECT_EQ(battle->mapNode->position(), Vec2{});
}

TEST_F(Fingers, ATapOnAWindowGivesNoOrderOnceItIsClosed) {
    OttomanSwordsman* soldier = add<Tatar>({0, 0});
    soldier->select();
    const auto missThenPress = [this](const Sprite* button) {
        // The pause keeps the previous press and the next tap from pairing up as a double tap.
        game.advance(0.6f);
        tap(seenAt({-100, -100}));
        press(button);
    };
    battle->bringOnPauserMessage("Hold the bridge.", false);
    missThenPress(battle->pausingWindowOkButton);
    battle->bringOnTheCloseMessage();
    missThenPress(battle->continueButton);
    EXPECT_FALSE(game.isPaused());
    // A tap held back while a window was open and carried out after closing would have changed
    // this target.
    EXPECT_EQ(soldier->targetLocation, kMiddle);
}

TEST_F(Fingers, APinchZoomsRoundTheCentreWithinTheLimits) {
    game.touchDown(0, {500, 300});
    game.touchDown(1, {700, 300});
    game.touchMove(1, {800, 300});
    // The gap between the fingers grows from 200 to 300, hence the factor 1.5, which is also the
    // upper limit.
    EXPECT_FLOAT_EQ(battle->mapNode->scale(), kZoom * 1.5f);
    EXPECT_LT(distance(pointInView(), kMiddle), 0.1f);

    // Too far in, then both fingers on one point, then apart again.
    for (const float x : {1200, 500, 600}) {
        // The gaps are 700, 0 and 100. A gap of 0 gives no usable ratio, so neither closing the
        // fingers nor parting them again may change the scale.
        game.touchMove(1, {x, 300});
        EXPECT_FLOAT_EQ(battle->mapNode->scale(), kZoom * 1.5f) << x;
    }
}

TEST_F(Fingers, TheSelectionCircleTakesInWhatASecondFingerWidensItTo) {
    const OttomanSwordsman* near = add<Tatar>({400, 0});
    add<Tatar>({-400, 0});
    const OttomanSwordsman* far = add<Tatar>({0, 400});  // depth counts for more
    const Vec2 centre = seenAt({0, 0});

    game.touchDown(0, seenAt(battle->areaSelectionButton));
    game.touchMove(0, centre);
    game.touchDown(1, centre + Vec2{100, 0});
    for (const float gap : {200, 0, 50}) game.touchMove(1, centre + Vec2{gap, 0});
    // The last gap is half the first, yet the radius stays wide, since the passage through 0 must
    // not shrink it. At 500 it takes in a soldier 400 to the side but not one 400 in depth.
    EXPECT_FLOAT_EQ(battle->areaRadius, 500);

    // Cleared so that only the sounds of the release are counted.
    game.sounds().clear();
    game.touchUp(1, centre + Vec2{50, 0});
    game.touchUp(0, centre);
    EXPECT_TRUE(near->selected);
    EXPECT_FALSE(far->selected);
    EXPECT_EQ(game.sounds().size(), 1u) << "one soldier answers for his kind";
    EXPECT_LT(distance(pointInView(), kMiddle), 0.1f);
}

TEST_F(Fingers, AnAbilityIsCastWhereItIsDroppedAndThenItsIconOnlyDragsTheMap) {
    const OttomanSwordsman* soldier = add<Tatar>({0, 0});
    game.drag(seenAt(battle->chargeIcon), seenAt(soldier));
    EXPECT_GT(soldier->tempSpeedFactor, 1);
    EXPECT_FALSE(battle->castAreas[indexOf(Ability::Charge)]->isVisible());
    EXPECT_LT(distance(pointInView(), kMiddle), 0.1f);

    game.drag(seenAt(battle->chargeIcon), seenAt(soldier));
    // The same drag as before now moves the map, because the first one has already used the
    // ability.
    EXPECT_GT(distance(pointInView(), kMiddle), 100);
}

}  // namespace
}  // namespace sancak
