// A map in the making. Each step of the bake adds to the draft; the last one writes it as TMX.
#pragma once

#include <optional>

#include "bake/maps/land.h"

namespace sancak::maps {

struct Object {
    std::string name;
    Point point;
    Keys keys;
    Point size{};      // of an area, whose point is its top left corner
    float radius = 0;  // the room that it takes
};

struct Layer {
    std::string name;
    Grid<int> tiles;  // the numbers that a TMX file gives them; 0 for none
    float opacity = 1;
};

// How hard a battle is: the enemy's blows count so many times over against the player's soldiers,
// and the enemy stands so many times as many of theirs.
struct Strength {
    float blows = 1;
    float stamina = 1;
};

struct Draft {
    explicit Draft(Plan read);

    // Whether a round thing would stand on open ground with `gap` to everything else.
    bool hasRoom(Point point, float radius, float gap, Cover on = Cover::Open) const;
    // The place nearest to `centre` that has such room and lies clear of roads and armies.
    std::optional<Point> siteNear(Point centre, float radius, float gap) const;
    // Puts something that stands still on the map, with trodden ground round a building.
    void build(const Kind& kind, Point point, std::string_view side, Keys keys = {});
    // Refuses the line unless the player's army can walk to the point.
    void requireReach(const Line& line, Point point);

    Plan plan;
    Land land;
    Point muster;       // where the player's army stands
    Point enemyCentre;  // what it faces
    Grid<char> reach;   // from the muster
    Keys rules;
    std::vector<Object> objects;
    std::vector<Object> script;
    std::vector<Layer> layers;
};

// The n-th of the points that spiral out from `centre`, about `spacing` apart.
Point spiralPoint(Point centre, int n, float spacing);

// The steps, in the order in which they are taken.
void raiseWalls(Draft& draft);
void buildSettlements(Draft& draft);
void deployArmies(Draft& draft, Strength strength);
void sendVeterans(Draft& draft, const Line& line);
void placeBase(Draft& draft);
void deployDuel(Draft& draft, const Line& army);
void fillTowns(Draft& draft);
void writeScript(Draft& draft);
void plantScenery(Draft& draft);
void paintLayers(Draft& draft);

}  // namespace sancak::maps
