// Everything that stands still on a battlefield, as models for the studio. Each stands on the
// origin, already turned to show the viewer a sunny front and a shaded side.
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art::buildings {

// Buildings are drawn smaller than life, so that they do not hide the fighting.
constexpr float kUnitsPerMetre = 40;

enum class Side { Ottoman, Byzantine };

// Camps.
Model feltYurt();
Model bandedYurt();
Model greenPavilion();
Model beysTent();
Model bellTent();
Model marquee();

// Houses.
Model ottomanCottage();
Model ottomanTownHouse();
Model ottomanBarracks();
Model ottomanTreasury();
Model kumbet();
Model byzantineHut();
Model byzantineHouse();
Model byzantineTreasury();
Model farmhouse();

// Towers, from the humblest to the greatest.
Model woodenWatchtower();
Model stoneWatchtower();
Model packedWatchtower();
Model stockade(Side side);
Model timberTower(Side side);
Model stoneTower(Side side);
Model greatTower(Side side);

// Town centres, likewise.
Model ottomanHall();
Model ottomanKeep();
Model ottomanCitadel();
Model byzantineHall();
Model byzantineKeep();
Model byzantineCitadel();

// Town walls. A straight piece runs from one edge or corner of its tile to the opposite one, and
// a tower fills its tile, so any run can end in it.
constexpr Vec2 kWallTile{100 / kUnitsPerMetre, 60 / 0.7f / kUnitsPerMetre};
// A run that advances by `step` tiles at a time, for `reach` pieces each way from the middle one.
Model curtainWall(Vec2 step, int reach);
// `outwards` is -1 on a town's west side and 1 on its east side.
Model flankWall(float outwards, bool buttressed);
Model wallTower(bool roofed, int slits);

// Trees.
Model oak();
Model pine();
Model cypress();
Model planeTree();
Model autumnBeech();

// Props.
Model well();
Model fence(float rise);
Model haystack();
Model hideRack();
Model powderKeg();
Model boiler();
Model campFire();

// Ruins.
Model fallenTent(float radius, Colour canvas, Colour trim, int seed);
Model burntTimber(float radius, int seed);
Model ruinedStockade(Side side);
Model burntHay();
Model ruinedHouse(float width, float depth, int seed);
Model ruinedTower(float radius, int seed);
Model ruinedCottage();
Model ruinedWatchtower();
Model ruinedHall();
Model ruinedCitadel();
Model breach();
Model ruinedWell();
Model burstKeg();

// Projectiles, centred on the origin. The arrow flies to the right.
Model arrow();
Model catapultStone();
Model cannonBall();

}  // namespace sancak::art::buildings
