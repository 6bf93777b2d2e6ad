// The display's part in building a battle: the markers on the map, and the start of play.
#include "battle/display/display.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"
#include "engine/tile_map.h"

namespace sancak {
namespace {

constexpr int kJustAboveTheTilesZ = 12;
constexpr int kCircleOpacity = 180;

// By `indexOf` the ability.
constexpr std::array<Colour, kAbilityCount> kCircleColours{kOrange, kGreen,        kBlue,
                                                           kRed,    {0, 255, 255}, kMagenta};

Sprite* addCircle(Node& map, float radius, int z) {
    Sprite* circle = addSprite(&map, "castAreaRed.png", {}, z);
    layOnGround(*circle, radius);
    circle->setOpacity(kCircleOpacity);
    circle->setVisible(false);
    return circle;
}

}  // namespace

void BattleScene::buildMarkers() {
    attackPointer = addSprite(mapNode, "attackpointer/attackpointernone.png", {}, kFrontZ);
    movePointer = addSprite(mapNode, "attackpointer/movepointer.png", {}, kGroundZ);
    movePointer->setOpacity(0);
    movePointer->setScale(1.3f);
    // The first attack order should not wait for its pointer to be decoded.
    preloadFrames(attackPointerFrames());

    for (const Ability ability : kAllAbilities) {
        Sprite* circle = addCircle(*mapNode, castRadius(ability), kGroundZ);
        circle->setColour(kCircleColours[indexOf(ability)]);
        castAreas[indexOf(ability)] = circle;
    }
    areaSelectionCircle = addCircle(*mapNode, areaRadius, kJustAboveTheTilesZ);

    buildNotificationBanner(*this);
}

void BattleScene::beginBattle() {
    buildWeather(*this);
    if (TheGame::isDetailsOff) hideDetails();
    startTimer(kStepSeconds, [this] { updateTimer(kStepSeconds); });
    preloadBattleSounds();
}

}  // namespace sancak
