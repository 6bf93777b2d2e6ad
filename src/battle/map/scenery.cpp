// What the loader lays over the map to keep it from looking tiled: drifting cloud shadows,
// patches of darker grass, and the strange light of the last age.

#include "battle/map/loader.h"
#include "core/the_game.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace sancak {
namespace {

constexpr int kHazeZ = 1;
constexpr int kHazeOpacity = 40;
constexpr Colour kMoss{65, 125, 65, 132};

constexpr Vec2 kCloudSpacing{4400, 2300};
constexpr float kCloudScale = 5;
constexpr float kDriftSeconds = 65;

constexpr float kShadeScale = 7;  // of a shade spaced as widely as the clouds
constexpr int kShadeOpacity = 177;
constexpr Colour kShadeGreen{0, 40, 0};

// The sprite becomes a child of the map node, so it moves and zooms with the ground.
Sprite* addToGround(BattleScene& battle, std::string_view picture, Vec2 position, float scale) {
    Sprite* sprite = battle.mapNode->add(std::make_unique<Sprite>(picture), kGroundZ);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

Colour randomShade() {
    const auto from = [](int least) {
        // Adds 0 to 139, so red and blue run from 50 to 189 and green from 90 to 229, within a
        // byte.
        return static_cast<std::uint8_t>(least + randomInt() % 140);
    };
    return {from(50), from(90), from(50)};
}

}  // namespace

void dressForLastAge(BattleScene& battle) {
    // A child of the scene and not of the map, so it stays over the screen while the map moves.
    Sprite* haze = battle.add(std::make_unique<Sprite>("whiteLight.jpg"), kHazeZ);
    haze->setOpacity(kHazeOpacity);
    TheGame::scaleSpriteToScreenRatio(haze, 1, 1, false);
    TheGame::moveSpriteToScreenRatio(haze, 0.5f, 0.5f);

    if (TileLayer* darkness = battle.mapNode->layer("darkness")) darkness->setVisible(false);
    TileLayer* snow = battle.mapNode->layer("snow");
    // Both layers are optional; without snow there is nothing left to recolour.
    if (!snow) return;
    for (int column = 0; column < battle.tileCountX; ++column) {
        for (int row = 0; row < battle.tileCountY; ++row) snow->setTileColour(column, row, kMoss);
    }
}

void addCloudShadows(BattleScene& battle) {
    const Size map = battle.mapNode->size();
    const auto driftTo = [](Vec2 point) { return moveTo(kDriftSeconds, point, easeInOut(1.5f)); };
    // A map of 6000 by 2500 gets four shadows, with homes at x 0 and 4400 and y 0 and 2300.
    for (Vec2 home; home.x < map.width; home.x += kCloudSpacing.x) {
        for (home.y = 0; home.y < map.height; home.y += kCloudSpacing.y) {
            Sprite* shadow = addToGround(battle, "cloudShadow.png", home, kCloudScale);
            // Each leg has a fixed end point, so the loop of 130 seconds does not creep away from
            // home.
            shadow->run(forever(sequence(driftTo(home + kCloudSpacing / 3), driftTo(home))));
            battle.cloudShadows.push_back(shadow);
        }
    }
}

void addGrassShades(BattleScene& battle) {
    const Size map = battle.mapNode->size();
    const bool lastAge = TheGame::currentAge == kLastAge;
    const float density = lastAge ? 3 : 2;
    // Density 2 puts the shades 2200 by 1150 apart, the last age's 3 about 1467 by 767.
    const Vec2 spacing = kCloudSpacing / density;
    for (Vec2 place = spacing / 4; place.x < map.width; place.x += spacing.x) {
        bool oddRow = false;
        for (place.y = spacing.y / 4; place.y < map.height; place.y += spacing.y) {
            const Colour colour = lastAge ? randomShade() : kShadeGreen;
            const float scale = kShadeScale / density * (0.5f + randomFraction());
            // Odd rows shift by half a column, 1100 at density 2, so the shades do not line up in
            // a grid. The flag starts afresh for each column, which keeps a row's shift the same
            // across the map.
            const Vec2 stagger{oddRow ? spacing.x / 2 : 0, 0};
            Sprite* shade = addToGround(battle, "grassShade.png", place + stagger, scale);
            shade->setColour(colour);
            shade->setOpacity(kShadeOpacity);
            oddRow = !oddRow;
        }
    }
}

}  // namespace sancak
