// The scripts of the four tutorials. Each brings the OK button back only after one whole pass.
#include <memory>

#include "battle/display/demonstration.h"
#include "battle/display/display.h"
#include "core/the_game.h"
#include "units/effects.h"

namespace sancak {
namespace {

constexpr std::string_view kOttoman = "alperen/DR0409.png";
constexpr std::string_view kEuropeanAtEase = "bizar/DL0276.png";
constexpr std::string_view kEuropeanFromTheFront = "bizar/DL0402.png";
constexpr std::string_view kEuropeanFromBehind = "bizar/UR0402.png";

constexpr Vec2 kLowerEdge{0.5f, 0};

// There is one Ottoman picture for every tutorial, so the requested view matters for the European
// side alone.
std::string_view ownSoldier(std::string_view ifEuropean) {
    return TheGame::isEuropean ? ifEuropean : kOttoman;
}

// The callback refers to the scene, which must therefore outlive the film.
void playThenOfferOk(Demonstration& film, BattleScene& scene) {
    film.play([&scene] { setOkButtonInReach(scene, true); });
}

// The flames become a child of the soldier and so travel with him while he runs.
void setAlight(Sprite& soldier) {
    ParticleStyle fire =
        enlarged(burstParticles(2, 1.3f, toFloats(kYellow), toFloats(kYellow)), 2.5f);
    fire.count = 8;
    fire.position = ParticlePosition::Grouped;
    Emitter* flames = soldier.add(std::make_unique<Emitter>(fire), 0);
    flames->setPosition(soldier.size().centre());
    flames->setScale(0.25f);
    // The tag is how putOut finds the flames again; both must use the same one.
    flames->setTag(Ability::Charge);
}

// Does nothing if the soldier is not burning.
void putOut(Sprite& soldier) {
    if (Node* fire = soldier.child(Ability::Charge)) fire->removeFromParent();
}

}  // namespace

void playSelectionTutorial(BattleScene& scene, Node& stage) {
    Demonstration film(stage, kLowerEdge);
    const std::string_view image = ownSoldier(kEuropeanAtEase);
    const auto middle = film.addFigure(image, {0.3f, 0.3f});
    const auto right = film.addFigure(image, {0.4f, 0.3f});
    const auto left = film.addFigure(image, {0.22f, 0.32f});

    // A tap, then all three walk to the hand. The sideways offsets of 40 and -40 keep them from
    // standing on top of each other. This helper and the next refer to local variables, which is
    // fine as long as they are called within this function.
    const auto sendAllTo = [&](Vec2 place) {
        film.point(place, 0.5f).tap();
        film.walkToHand(right, 2).walkToHand(middle, 2, {40, 0}).walkToHand(left, 2, {-40, 0});
    };
    // Shows that a double tap on open ground clears the selection, as BattleScene::doubleTap does;
    // the empty list stands for nobody selected.
    const auto dismissAllAt = [&](Vec2 place) {
        film.point(place, 2.5f).doubleTap().select({}).pause(0.7f);
    };

    // One soldier at a time.
    film.point(right.home, 0.5f).tap().select({right});
    // The target is straight above the soldier's home at (0.4, 0.3), well clear of the other two.
    film.point({0.4f, 0.6f}, 0.5f).tap().walkToHand(right, 2);
    film.point(middle.home, 0.5f).tap().select({middle});
    film.point({0.6f, 0.5f}, 0.5f).tap().walkToHand(middle, 2);
    dismissAllAt({0.5f, 0.5f});

    // All of a kind, by a double tap.
    film.point(left.home, 0.5f).doubleTap().select({left, middle, right});
    sendAllTo({0.45f, 0.45f});
    film.pause(0.7f);
    dismissAllAt({0.4f, 0.2f});

    // All of a kind, by their button.
    film.point(film.placeOf(*scene.swordyButton), 1.4f).tap().select({left, middle, right});
    sendAllTo({0.6f, 0.5f});
    dismissAllAt({0.4f, 0.2f});

    playThenOfferOk(film, scene);
}

void playAttackingTutorial(BattleScene& scene, Node& stage) {
    Demonstration film(stage, kLowerEdge);
    // The enemy wears the picture of the side the player is not on, so the lesson fits either
    // army.
    const auto own = film.addFigure(ownSoldier(kEuropeanFromBehind), {0.5f, 0.5f});
    const auto enemy =
        film.addFigure(TheGame::isEuropean ? kOttoman : kEuropeanFromTheFront, {0.8f, 0.75f});

    // Dragging the view.
    const Vec2 grip{0.75f, 0.5f};
    // A quarter of the screen to the left and down.
    const Vec2 drag{-0.25f, -0.25f};
    // The distance is converted to pixels and captured by value, so the step does not depend on
    // this function's variables. Both soldiers get the same shift in the same half second as the
    // hand, which makes it look as if the ground were being dragged.
    const auto scroll = [by = film.inPixels(drag)] { return moveBy(0.5f, by, easeInOut(2)); };
    film.point(grip, 0.5f).press().start(own.body, scroll).start(enemy.body, scroll);
    film.point(grip + drag, 0.5f).release();

    // The attack.
    const Vec2 halfway = film.inPixels(enemy.home - own.home) / 2;
    // `home` keeps the place where a figure was added, so the drag must be added by hand: the own
    // soldier from (0.5, 0.5) now stands at (0.25, 0.25), the enemy from (0.8, 0.75) at (0.55,
    // 0.5).
    film.point(own.home + drag, 0.5f).tap().select({own});
    film.point(enemy.home + drag, 0.5f).tap();
    // Half the way from one home to the other, (0.15, 0.125) of the screen. The drag moved both
    // alike and so drops out. The pause lasts as long as the move.
    film.start(own.body, [=] { return moveBy(0.5f, halfway); }).pause(0.5f);

    playThenOfferOk(film, scene);
}

void playAreaSelectionTutorial(BattleScene& scene, Node& stage) {
    using D = Demonstration;
    Demonstration film(stage, kLowerEdge);
    const std::string_view image = ownSoldier(kEuropeanFromTheFront);
    const auto a = film.addFigure(image, {0.6f, 0.6f});
    const auto b = film.addFigure(image, {0.65f, 0.6f});
    const auto c = film.addFigure(image, {0.4f, 0.4f});
    const auto d = film.addFigure(image, {0.45f, 0.4f});
    Sprite* circle = film.addCircle(1.7f);
    // The second hand is built now but stays hidden until the part with two fingers.
    const auto [otherHand, otherMark] = film.addHand({1.f / 3, 0});
    otherHand->setFlipped(true);
    otherHand->setVisible(false);

    // Repeats what the player does: press the area button, have the circle appear, carry it to the
    // place.
    const auto dragCircleTo = [&](Vec2 place) {
        film.point(film.placeOf(*scene.areaSelectionButton), 1.4f).shrink().show(circle);
        film.point(place, 1.4f);
    };
    // The two stand 40 apart, on the upper side of the hand, which leaves the lower side free for
    // the other pair.
    const auto sendFirstPairTo = [&](Vec2 place) {
        film.point(place, 0.5f).tap().walkToHand(b, 0.6f, {20, 20}).walkToHand(a, 0.6f, {-20, 20});
    };

    // The circle takes in two soldiers.
    dragCircleTo({0.625f, 0.5f});
    film.hide(circle).select({a, b}).grow();
    sendFirstPairTo({0.4f, 0.6f});

    // A second finger widens it round all four.
    const Vec2 centre{0.5f, 0.5f};
    // The second hand stops 50 pixels to the left of the first, so that both can be seen.
    const Vec2 besideHand = film.inPixels(centre) + Vec2{-50, 0};
    dragCircleTo(centre);
    film.show(otherHand).start(otherHand, [=] { return moveTo(1, besideHand, easeInOut(2)); });
    // The one-second pause covers the hand's way in; it is pressed down after it has arrived.
    film.pause(1).start(otherHand, [] { return scaleTo(D::kPressSeconds, D::kPressedScale); });
    film.pause(D::kPressSeconds).show(otherMark);
    // The hand slides outward while the circle grows. Both steps take one second with the same
    // easing, so they look like one pinch; change them together, along with the pause that waits
    // for them.
    film.start(otherHand, [] { return moveBy(1, {-150, 0}, easeInOut(2)); });
    film.start(circle, [] { return scaleTo(1, 4.5f, easeInOut(2)); }).pause(1);
    film.start(otherHand, [] { return scaleTo(D::kReleaseSeconds, D::kHandScale); })
        .hide(otherMark);
    film.pause(0.5f).hide(circle).select({a, b, c, d}).grow().pause(0.5f).hide(otherHand);
    sendFirstPairTo({0.6f, 0.6f});
    // With offsets of (20, -20) and (-20, -20) these two complete a square of 40 by 40 around the
    // hand.
    film.walkToHand(d, 0.6f, {20, -20}).walkToHand(c, 0.6f, {-20, -20}).pause(1);

    playThenOfferOk(film, scene);
}

void playChargeTutorial(BattleScene& scene, Node& stage) {
    Demonstration film(stage, {0.5f, 1.f / 3});
    Sprite* soldier = film.addFigure(ownSoldier(kEuropeanFromBehind), {0.2f, 0.2f}).body;
    soldier->setAnchor({0.5f, 0.5f});
    Sprite* circle = film.addCircle(2.7f);
    circle->setColour(kOrange);
    // The goal is captured by value, as the step is used three times below. It is an absolute
    // place, so each walk leads to the same corner.
    const auto walk = [goal = film.inPixels({0.9f, 0.9f})] { return moveTo(8, goal); };

    // He is already strolling when the hand reaches for the icon, so the change of pace can be
    // seen.
    film.start(soldier, walk);
    film.point(film.placeOf(*scene.chargeIcon), 1).shrink().show(circle);
    film.point({0.4f, 0.4f}, 1).hide(circle).then([=] { setAlight(*soldier); });
    // Walks add up, so two more turn his stroll into a run.
    film.start(soldier, walk).start(soldier, walk);
    // The flames go out after two seconds, which marks the end of the charge.
    film.grow().pause(2).then([=] { putOut(*soldier); });

    playThenOfferOk(film, scene);
}

}  // namespace sancak
