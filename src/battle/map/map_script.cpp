// The unseen parts of a map: the layer that blocks tiles, and the group that tells its story.

#include <string>

#include "battle/map/loader.h"
#include "core/the_game.h"

namespace sancak {
namespace {

// Stands in for a timed message or notice whose text key is absent; a guide area gets empty text
// instead.
constexpr const char* kMissingText =
    "Be careful. (sory, there must have been a message here, but it is missing)";
constexpr std::string_view kMessageKey = "messageTextElement";
constexpr std::string_view kNotificationKey = "notTextElement";

// The ten rows marked SinglePlay are ignored in a network battle; the last three, with the default
// mode, count in both.
constexpr FlagKey<GuideArea> kAreaFlags[]{
    {"winIfAllyEnters", &GuideArea::winIfAllyEnters, Mode::SinglePlay},
    {"winIfWomanEnters", &GuideArea::winIfWomanEnters, Mode::SinglePlay},
    {"winIfEnemyEnters", &GuideArea::winIfEnemyEnters, Mode::SinglePlay},
    {"winIfPlayerEnters", &GuideArea::winIfPlayerEnters, Mode::SinglePlay},
    {"looseIfAllyEnters", &GuideArea::looseIfAllyEnters, Mode::SinglePlay},
    {"looseIfEnemyEnters", &GuideArea::looseIfEnemyEnters, Mode::SinglePlay},
    {"looseIfPlayerEnters", &GuideArea::looseIfPlayerEnters, Mode::SinglePlay},
    {"alliesRescued", &GuideArea::alliesRescued, Mode::SinglePlay},
    {"playersRescued", &GuideArea::playersRescued, Mode::SinglePlay},
    {"enemiesRescued", &GuideArea::enemiesRescued, Mode::SinglePlay},
    {kMessageKey, &GuideArea::hasMessage},
    {kNotificationKey, &GuideArea::hasNotification},
    {"image", &GuideArea::hasImage},
};

struct PointKeys {
    std::string_view xKey, yKey;
    float GuideArea::*x;
    float GuideArea::*y;
};

constexpr PointKeys kAreaPoints[]{
    {"enemyX", "enemyY", &GuideArea::enemyX, &GuideArea::enemyY},
    {"allyX", "allyY", &GuideArea::allyX, &GuideArea::allyY},
    {"shipX", "shipY", &GuideArea::shipX, &GuideArea::shipY},
};

std::string textOf(const MapObject& object, std::string_view key, const char* otherwise) {
    return object.has(key) ? TheGame::getElementText(object.text(key)) : otherwise;
}

// -1 marks an object without a time, so a written 0 stays distinct from none.
int timeOf(const MapObject& object) {
    return object.has("time") ? wholeNumberOf(object, "time") : -1;
}

GuideArea guideAreaOf(const BattleScene& battle, const MapObject& object) {
    GuideArea area{.origin = *object.position,
                   .width = object.size.width,
                   .height = object.size.height,
                   .message = textOf(object, kMessageKey, ""),
                   .image = object.text("image"),
                   .notification = textOf(object, kNotificationKey, ""),
                   .notImage = object.text("notImage")};
    readFlags(object, kAreaFlags, area);
    // The extra points count only outside network battles; here they keep the values that
    // GuideArea starts with.
    if (TheGame::isMultiplayer) return area;
    for (const auto& [xKey, yKey, x, y] : kAreaPoints) {
        if (object.has(xKey)) area.*x = numberOf(object, xKey);
        // Each coordinate is read by itself, so enemyX may stand without enemyY. On a map 1600
        // high an enemyY of 200 becomes 1400.
        if (object.has(yKey)) area.*y = upwardY(battle, object, yKey);
    }
    return area;
}

// Sorts an object by name into one of four lists of the battle; other names are passed over. The
// position must be set.
void readScriptObject(BattleScene& battle, const MapObject& object) {
    if (object.name == "guideArea") {
        battle.guideAreas.push_back(guideAreaOf(battle, object));
    } else if (object.name == "escapePoint") {
        battle.escapePoints.push_back(*object.position);
    } else if (object.name == "timedMessage") {
        battle.windowMessages.push_back({.text = textOf(object, kMessageKey, kMissingText),
                                         .time = timeOf(object),
                                         .hasImage = object.has("image"),
                                         .image = object.text("image")});
    } else if (object.name == "timedNot") {
        battle.timedNotifications.push_back({.time = timeOf(object),
                                             .text = textOf(object, kNotificationKey, kMissingText),
                                             .image = object.text("notImage")});
    }
}

// So that a unit need only look at the areas of its own cell.
void listInCells(BattleScene& battle, GuideArea& area) {
    // Clamped so that an area reaching past the map's edge indexes no cell outside the grid.
    const GridIndex first = battle.clampToCells(cellOf(area.origin));
    // The extra cell covers an area that starts partway into one. With cells of 100, an area from
    // 150 to 330 starts in cell 1 and is 180 wide, which counts as 1; 1 + 1 + 1 reaches cell 3,
    // where it ends.
    const GridIndex last =
        battle.clampToCells(first + cellOf({area.width, area.height}) + GridIndex{1, 1});
    for (int x = first.x; x <= last.x; ++x) {
        // These are raw pointers into battle.guideAreas: adding an area later could move the
        // others and leave the pointers dangling.
        for (int y = first.y; y <= last.y; ++y) battle.cells[x][y].guideAreas.push_back(&area);
    }
}

}  // namespace

void readBlockLayer(BattleScene& battle) {
    TileLayer* layer = battle.mapNode->layer("block");
    // The layer is optional; without it no tile is marked here.
    if (!layer) return;
    for (int column = 0; column < battle.tileCountX; ++column) {
        for (int row = 0; row < battle.tileCountY; ++row) {
            if (!layer->hasTile(column, row)) continue;
            // The table is indexed by the game's tile, found from the position, and not by the
            // layer's column and row. Aiming at the tile's centre keeps rounding at an edge from
            // picking a neighbour.
            const GridIndex tile = tileOf(layer->tilePosition(column, row) + centreOfTile({}));
            if (tile.isWithin(kTileTableSize)) battle.blockedTiles[tile.x][tile.y] = 1;
            // Taken off the layer once read, so the block marks are not drawn with the map.
            layer->removeTile(column, row);
        }
    }
}

void readScript(BattleScene& battle) {
    for (const MapObject& object : battle.mapNode->objects("guideAreas")) {
        if (object.position) readScriptObject(battle, object);
    }
    // Only now, when the list no longer grows, can the cells point into it.
    for (GuideArea& area : battle.guideAreas) listInCells(battle, area);
}

}  // namespace sancak
