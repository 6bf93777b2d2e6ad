/*
 * Plays at random by turning draws from the seeded chance into touches, keys and pauses on the
 * windowless game. Each gesture is aimed afresh, since the one before may have changed the scene;
 * then time may pass, the screen may be drawn, and the state is checked. As the draws come in one
 * sequence, adding or reordering one changes the rest of a round's play.
 */
#include "faults/monkey.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_scene.h"
#include "core/application.h"
#include "engine/sprite.h"

namespace sancak {
namespace {

constexpr int kGesturesToAPicture = 100;
// A slow device's frames.
constexpr float kFrame = 0.05f;
constexpr const char* kKeys[]{"Kayı\n", "\b\b",   "%$\t\n", "شراء购买",
                              "QKVm\n", "QKGm\n", "QKPm\n", "ru*-\n"};

// Hidden ones too: they may still take a tap.
void findPictures(const Node& node, std::vector<Vec2>& centres) {
    if (dynamic_cast<const Sprite*>(&node) != nullptr) {
        const Vec2 centre = node.toScreen(node.size().centre());
        // Centres off the screen are dropped, since a tap there would reach no picture.
        if (Rect{{0, 0}, TheGame::screenSize.at(1, 1)}.contains(centre)) centres.push_back(centre);
    }
    for (const auto& child : node.children()) findPictures(*child, centres);
}

}  // namespace

void Monkey::play(int gestures) {
    for (; gestures > 0 && !testing::Test::HasFailure(); --gestures) {
        gesture();
        // Half the time no frames run here before the next gesture, so two gestures can meet the
        // game in the same state.
        if (chance_.oneIn(2)) wait(chance_.oneIn(8) ? 3 : 0.4f);
        if (chance_.oneIn(kGesturesToAPicture)) trial_.draw();
        Trial::expectSanity();
    }
}

void Monkey::gesture() {
    const Vec2 point = somePicture();
    switch (chance_.below(16)) {
    case 0: return game_.tap(anywhere());
    case 1: return game_.drag(point, anywhere());
    case 2: return pinch();
    case 3: return fumble();
    case 4: return game_.type(chance_.pick(kKeys));
    case 5:
        GameApplication().enterBackground();
        game_.tap(point);
        return GameApplication().enterForeground();
    // Case 6 taps twice on one point with no time between. Cases 7 to 15 are the single tap, nine
    // chances in sixteen.
    case 6: game_.tap(point); [[fallthrough]];
    default: return game_.tap(point);
    }
}

// Fingers come, move and go in no order, and may stay down through the gestures that follow.
void Monkey::fumble() {
    for (int left = chance_.below(8); left > 0; --left) {
        const int finger = chance_.below(3);
        if (chance_.oneIn(2)) game_.touchDown(finger, somePicture());
        if (chance_.oneIn(2)) game_.touchMove(finger, anywhere());
        if (chance_.oneIn(2)) game_.touchUp(finger, anywhere());
    }
}

void Monkey::pinch() {
    const Vec2 thumb = anywhere();
    // One time in four the second finger lies exactly on the first, so a zoom reckoned from the
    // distance between them meets zero.
    const auto forefinger = [&] { return chance_.oneIn(4) ? thumb : anywhere(); };
    game_.touchDown(0, thumb);
    game_.touchDown(1, forefinger());
    // below(4) gives 0 to 3, and the test is >= 0, so there are one to four moves.
    for (int moves = chance_.below(4); moves >= 0; --moves) game_.touchMove(1, forefinger());
    wait(0.2f);
    game_.touchUp(0, thumb);
    game_.touchUp(1, forefinger());
}

void Monkey::wait(float mostSeconds) {
    game_.advance(chance_.between(0, mostSeconds), kFrame);
}

// A mouse that is held down goes on reporting beyond the window's edge.
Vec2 Monkey::anywhere() {
    const float across = chance_.between(-0.05f, 1.05f);
    return TheGame::screenSize.at(across, chance_.between(-0.05f, 1.05f));
}

Vec2 Monkey::somePicture() {
    const BattleScene* battle = BattleScene::current();
    // The buttons would be lost among the soldiers.
    const Node* root = game_.scene();
    if (battle != nullptr && chance_.oneIn(2)) root = battle->hudLayer;
    std::vector<Vec2> centres;
    if (root != nullptr) findPictures(*root, centres);
    // An empty list cannot be picked from: below(0) would take a remainder by zero.
    return centres.empty() ? anywhere() : chance_.pick(centres);
}

}  // namespace sancak
