// What no plan lists one by one: the player's base, trees, fences and the sound of the river.
#include "bake/art/studio/noise.h"
#include "bake/maps/draft.h"

namespace sancak::maps {
namespace {

constexpr float kTreeSpacing = 205;

// Oak, pine, cypress, plane and beech; stands of one sort give way to the next.
std::string_view treeAt(const Draft& draft, Point point, float luck) {
    using Stands = std::array<std::string_view, 5>;
    constexpr Stands kLowland{"tree2", "tree1", "tree1", "tree4", "tree5"};
    constexpr Stands kUpland{"tree2", "tree2", "tree3", "tree1", "tree5"};
    constexpr Stands kWinter{"tree2", "tree2", "tree2", "tree2", "tree3"};
    const Line& map = *draft.plan.first("map");
    const Stands& stands = map.says("snow")                        ? kWinter
                           : map.says("steppe") || map.says("dry") ? kUpland
                                                                   : kLowland;
    const float place =
        2.3f + 1.9f * swell(point, 1100, draft.plan.seed() + 20) + 2.4f * (luck - 0.5f);
    return stands[std::clamp(static_cast<int>(place), 0, 4)];
}

// The share of the places for a tree that get one.
float treeCover(const Draft& draft, Point point) {
    const Land& land = draft.land;
    // A crown hides the ground behind it, where soldiers may have to be seen.
    const Point behind = point - Point{0, 150};
    if (land.cover[tileAt(point)] == Cover::Forest) {
        return land.cover[tileAt(behind)] == Cover::Open ? 0.12f : 1;
    }
    if (!draft.hasRoom(behind, 40, 130) || land.traffic.depthAt(behind) > -190) return 0;
    if (!draft.hasRoom(point, 40, 110) || land.traffic.depthAt(point) > -190) return 0;
    for (const Patch* bare : {&land.wheat, &land.furrows, &land.sand, &land.paving}) {
        if (bare->depthAt(point) > -40) return 0;
    }
    if (land.groves.depthAt(point) > 0) return 0.5f;
    const bool sheltered = std::max(land.forest.depthAt(point), land.water.depthAt(point)) > -300 ||
                           land.rock.depthAt(point) > -200;
    const bool copse = swell(point, 700, draft.plan.seed() + 21) > 0.85f;
    return sheltered || copse ? 0.2f : 0.016f;
}

void plantTrees(Draft& draft) {
    art::Dice dice(draft.plan.seed());
    std::vector<Object> trees;
    const Point step = slanted({kTreeSpacing, kTreeSpacing * 0.87f});
    const Point size = draft.plan.size();
    for (int row = 0; row * step.y < size.y; ++row) {
        for (int column = 0; column * step.x < size.x; ++column) {
            const Point point{(column + 0.5f * (row % 2) + dice.roll(0.1f, 0.7f)) * step.x,
                              (row + dice.roll(0.1f, 0.8f)) * step.y};
            const float luck = dice.roll();
            if (dice.roll() >= treeCover(draft, point) || point.x >= size.x || point.y >= size.y)
                continue;
            trees.push_back({std::string(treeAt(draft, point, luck)), point});
        }
    }
    draft.objects.insert(draft.objects.end(), trees.begin(), trees.end());
}

// A short run of rails off a field's corner; a longer one would be a trap for soldiers.
void fenceField(Draft& draft, const Line& field) {
    const bool rises = field.verb == "wheat";
    const Point from = field.points[0];
    const float right = field.points[1].x;
    const float tilt = kFurrowClimb * (right - from.x) / 2;
    const Point corner = rises ? Point{from.x, from.y + tilt} : Point{right, from.y - tilt};
    const Point step{kTileWidth, rises ? -kTileHeight : 1.0f * kTileHeight};
    const Path rails{corner - step * 0.5f, corner + step * 0.5f};
    const auto fits = [&](Point rail) {
        return draft.hasRoom(rail, 70, 120) && draft.land.traffic.depthAt(rail) < -260;
    };
    if (!std::ranges::all_of(rails, fits)) return;
    for (const Point rail : rails)
        draft.build(*findKind(rises ? "fence" : "fenceF"), rail, "neutral");
}

}  // namespace

// The camera opens on the base, and on the desktop a faint barrel beside it wins the battle when
// it is shot. So the base lies just behind the army, with that barrel deep in a bush.
void placeBase(Draft& draft) {
    const Point ahead = bearing(draft.muster, draft.enemyCentre);
    const auto isHideout = [&](Point barrel) {
        return (draft.land.fits(barrel, 180) || draft.land.fits(barrel, 50, Cover::Forest)) &&
               draft.land.traffic.depthAt(barrel) < -200 &&
               std::ranges::none_of(draft.objects, [&](const Object& object) {
                   return distance(object.point, barrel) < object.radius + 165;
               });
    };
    const auto drawback = [&](Tile corner) {
        const Point offset = fromAbove(cornerOf(corner) - draft.muster);
        // News slides in from the top of the screen, and would hide an army above the middle.
        const float offCentre = offset.y > 0 ? 3 * offset.y : -0.4f * offset.y;
        return length(offset) + offCentre + 0.4f * (offset.x * ahead.x + offset.y * ahead.y);
    };
    std::vector<Tile> corners = draft.reach.places();
    std::ranges::stable_sort(corners, {}, drawback);
    const auto corner = std::ranges::find_if(corners, isHideout, cornerOf);
    if (corner == corners.end()) {
        return draft.plan.refuse(*draft.plan.army(), "there is no room for the base");
    }

    for (const Tile step : kCornerSteps)
        draft.land.cover[*corner + step + Tile{-1, -1}] = Cover::Forest;
    const Point barrelToBase{-50, 50};
    draft.objects.insert(draft.objects.begin(),
                         {"playerBase", cornerOf(*corner) + barrelToBase, draft.rules});
}

void plantScenery(Draft& draft) {
    for (const Line* field : draft.plan.all("wheat furrows")) fenceField(draft, *field);
    for (const Line* river : draft.plan.all("river")) {
        constexpr std::size_t kStepsApart = 18;
        const Path course = curveThrough(river->points);
        for (std::size_t step = kStepsApart / 2; step < course.size(); step += kStepsApart) {
            if (draft.reach.holds(tileAt(course[step])))
                draft.objects.push_back({"riverSound", course[step]});
        }
    }
    plantTrees(draft);
}

}  // namespace sancak::maps
