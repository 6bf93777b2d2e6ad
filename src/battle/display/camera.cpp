// The camera is the map node itself: moving it scrolls the battlefield and scaling it zooms.
#include <algorithm>

#include "battle/battle_scene.h"
#include "battle/display/widgets.h"
#include "core/the_game.h"
#include "engine/tile_map.h"

namespace sancak {
namespace {

constexpr float kLookSeconds = 0.25f;

// Unlike std::clamp, allows a map smaller than the view: the lower bound wins.
float holdWithin(float value, float low, float high) {
    return std::max(std::min(value, high), low);
}

Vec2 pointInView(const Node& map) {
    return map.toLocal(TheGame::screenSize.centre());
}

}  // namespace

void BattleScene::lookAtTheMapPoint(Vec2 point, bool animated) {
    const Size map = mapNode->size();
    const Vec2 halfView = TheGame::screenSize.centre() / mapNode->scale();
    const Vec2 centre{holdWithin(point.x, halfView.x, map.width - halfView.x),
                      holdWithin(point.y, halfView.y, map.height - halfView.y)};
    const Vec2 position = mapNode->position() - (centre - pointInView(*mapNode)) * mapNode->scale();
    // The weather comes along, or it would go on falling where the view was.
    if (animated) {
        slide(*mapNode, sequence(moveTo(kLookSeconds, position, easeInOut(2)),
                                 call([this] { arrangeParticleGenerators(); })));
    } else {
        mapNode->setPosition(position);
        arrangeParticleGenerators();
    }
}

void BattleScene::lookAtSelected() {
    const auto first = std::ranges::find_if(units, &Unit::selected);
    if (first != units.end()) lookAtTheMapPoint((*first)->position(), true);
}

void BattleScene::pan(Vec2 offset) {
    const Vec2 wanted = mapNode->position() + offset;
    const Vec2 farthest = onScreen(1, 1) - mapNode->size().at(1, 1) * mapNode->scale();
    mapNode->setPosition(
        {holdWithin(wanted.x, farthest.x, 0), holdWithin(wanted.y, farthest.y, 0)});
    arrangeParticleGenerators();
}

void BattleScene::zoom(float factor) {
    const float scale = mapNode->scale() * factor;
    if (!(scale >= minZoom && scale <= maxZoom)) return;

    const Vec2 centre = pointInView(*mapNode);
    mapNode->setScale(scale);
    lookAtTheMapPoint(centre, false);
    arrangeParticleGenerators();
}

bool BattleScene::isAtScreen(Vec2 point) const {
    const auto [x, y] = mapNode->toScreen(point);
    return x > 0 && x < TheGame::screenSize.width && y > 0 && y < TheGame::screenSize.height;
}

}  // namespace sancak
