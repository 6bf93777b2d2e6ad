// The assets that these tests play with: the baked ones, but for a drill ground in place of the
// first battle and a few pictures painted over in one plain colour each. By those colours a test
// tells what is on the screen and where, whatever becomes of the art and the layout.
#pragma once

#include <array>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "support/test_engine.h"

namespace sancak::e2e {

struct Mark {
    const char* image;
    Colour colour;
};

inline constexpr Mark kQuitButton{"closeButton.png", {255, 0, 80}};
inline constexpr Mark kNameButton{"buttonframeLong.png", {255, 0, 120}};
inline constexpr Mark kGreenButton{"buttonframeGreen.png", {255, 0, 160}};
inline constexpr Mark kPlainButton{"buttonframe.png", {255, 0, 200}};
inline constexpr Mark kOttomanHero{"hero_melik.png", {240, 0, 255}};
inline constexpr Mark kOpenBattle{"mainMission.png", {200, 0, 255}};  // a locked one is too dark
inline constexpr Mark kPauseButton{"pauseIcon.png", {160, 0, 255}};
inline constexpr Mark kArchersButton{"bowmanIcon.png", {120, 0, 255}};
inline constexpr Mark kChargeButton{"chargeIcon.png", {80, 0, 255}};
inline constexpr Mark kSwordsmenButton{"swordyIcon.png", {0, 255, 220}};
inline constexpr Mark kCircleButton{"castAreaExample.png", {0, 220, 255}};
inline constexpr Mark kVictory{"treasure.png", {0, 255, 160}};
inline constexpr Mark kDefeat{"defeat.png", {0, 160, 255}};

// On the drill ground nobody stirs without an order, and one arrow kills. The whole of it is in
// view, so a post is a place on the screen.
struct Soldier {
    int id;
    const char* kind;
    const char* keys;
    Vec2 post;

    // The game logs the figures of a soldier who is tapped, and each is known by this one.
    int speed() const { return 300 + id; }
};

// Ours are the lone player's, or the host's.
inline constexpr Soldier kOurArcher{1, "tatarArcher", "team=player", {0.35f, 0.6f}};
inline constexpr Soldier kOurPicket{2, "tatar", "team=player", {0.42f, 0.42f}};
inline constexpr Soldier kOurReserve{3, "tatar", "team=player", {0.25f, 0.42f}};
inline constexpr Soldier kTheirArcher{4, "banditArcher", "", {0.58f, 0.6f}};
inline constexpr Soldier kTheirPicket{5, "banditFast", "justForMulti", {0.55f, 0.42f}};
inline constexpr std::array kSoldiers{kOurArcher, kOurPicket, kOurReserve, kTheirArcher,
                                      kTheirPicket};

class Stage {
public:
    Stage();

    const std::string& path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

}  // namespace sancak::e2e
