// Pieces are modelled with a tile one unit wide.
#include "bake/art/studio/noise.h"
#include "bake/art/studio/render.h"
#include "bake/art/terrain/sheets.h"

namespace sancak::terrain {
namespace {

using namespace art;

// The square root spreads the points evenly over the ellipse. Without it they would crowd the
// middle; with it a roll of 0.25 already lands half way out.
Vec3 somewhereWithin(Dice& dice, Vec2 reach) {
    const Vec3 direction = around(dice.roll(0, 360), 1);
    return direction * Vec3{reach.x, reach.y, 0} * std::sqrt(dice.roll());
}

Material limestone() {
    return {.finishAt =
                [](const Spot& spot) {
                    // Height is scaled twice as much as the ground plan, so the noise changes
                    // faster upwards and reads as flat layers.
                    const float beds = fractalNoise(spot.point * Vec3{3, 3, 6}, 4);
                    const float moss = smoothStep(0.55f, 0.7f, fractalNoise(spot.point * 3.7f, 4));
                    const Colour bare = mix(rgb(0x766e62), rgb(0xd2c8b2), beds);
                    // Even full moss lets three tenths of the bare stone show through. The relief
                    // follows the beds, so the pale layers stand out and the dark ones lie back.
                    return Finish{.colour = mix(bare, rgb(0x6a7040), 0.7f * moss),
                                  .relief = 0.05f * beds};
                },
            .embossed = true};
}

// Snow settled out of the wind: it gathers in drifts, and the sun on it is faintly blue in the
// hollows.
Finish snowAt(const Spot& spot) {
    // One noise drives both colour and relief, so the blue falls just where the surface dips.
    const float drift = fractalNoise(spot.point * 21, 3);
    return {.colour = mix(rgb(0xbcc8d8), rgb(0xf4f6f8), smoothStep(0.2f, 0.8f, drift)),
            .sheen = 0.25f,
            .glow = 0.12f,
            .relief = 0.012f * drift};
}

Material snow() {
    return {.finishAt = snowAt, .embossed = true};
}

// Whatever lies above `line` under a ragged cap of snow.
Material capped(Material below, float line, float ragged) {
    // The noise is centred on 0.5, so `ragged` is the whole span by which the edge wanders, half
    // of it to either side. `line` is a height in the model and not above the foot, so callers add
    // the foot's own height.
    const auto isUnderSnow = [=](const Spot& spot) {
        return spot.point.z + ragged * (fractalNoise(spot.point * 9, 3) - 0.5f) > line;
    };
    return either(isUnderSnow, snow(), std::move(below));
}

// The limestone's beds run on from one rock to the next, so each is modelled in its place. In
// winter each rock wears a cap of snow.
void addRock(Model& model, Dice& dice, Vec3 foot, Vec3 size, Season season = Season::Summer) {
    Mesh mesh;
    mesh.append(rock(size * 1.3f, static_cast<int>(dice.roll(0, 1e6f)), 0.55f), at(foot));
    if (season == Season::Summer) {
        model.add(mesh, limestone());
        return;
    }
    model.add(mesh, capped(limestone(), foot.z + size.z * 0.7f, size.z * 0.5f));
}

// Rocks that rise towards the middle of a heap, with rubble round its foot.
Model outcrop(Dice& dice, Vec2 reach, float height, int rocks, Season season) {
    // No roll here or in addRock depends on the season, so a heap has the same rocks in winter as
    // in summer and only its finish changes.
    Model model;
    for (int index = 0; index < rocks; ++index) {
        // The first rock has 0 and stands in the very middle, the widest and highest. For the peak
        // it is 0.5 * 1.85 = 0.925 in girth, while the last of 34 has shrunk to about 0.25.
        const float outwards = static_cast<float>(index) / rocks;
        const float girth = reach.x * mix(0.5f, 0.13f, std::sqrt(outwards));
        // The rock's own girth is taken off the reach, so that wide rocks stay further in than
        // narrow ones.
        const Vec3 foot = around(dice.roll(0, 360), std::sqrt(outwards)) *
                          Vec3{reach.x - girth, reach.y - girth * 0.8f, 0};
        const float rise =
            mix(height, girth * 0.8f, std::pow(outwards, 0.6f)) * dice.roll(0.75f, 1.1f);
        addRock(model, dice, foot, {girth, girth * 0.85f, rise}, season);
    }
    return model;
}

// Half the length of a leaf, so with a tile of 100 pixels a leaf is about 7 pixels long.
constexpr float kLeaf = 0.034f;

// A flat diamond about the origin, its corners running anticlockwise as seen from above.
Mesh leaf(float size) {
    return polygon({{-size, 0, 0}, {0, -size * 0.7f, 0}, {size, 0, 0}, {0, size * 0.7f, 0}});
}

// The count grows with the square of the radius, as a crown's surface does, so that large and
// small crowns are equally dense: a radius of 0.5 takes 1946 leaves and one of 0.23 takes 411.
int leavesOf(float radius) {
    return static_cast<int>(9 * radius * radius / (kLeaf * kLeaf));
}

// Where a leaf of a crown grows, and how far out its lumps swell.
Vec3 inCrown(Vec3 foot, float radius, Vec3 out) {
    // The swelling depends on direction and foot alone, so neighbouring leaves swell together into
    // lumps, and crowns on different spots are lumped differently.
    const float lump = mix(0.72f, 1.2f, noise(out * 2.6f + foot * 9));
    return foot + out * (radius * lump) + kUp * (radius * 0.35f);
}

// A round crown of leaves on a dark heart. Under snow, the leaves that face the sky lie white.
void addCrown(Model& model, Dice& dice, Vec3 foot, float radius, Colour green, bool isSnowed) {
    // The heart is nearly as wide as the crown, so gaps between the leaves show shade and not the
    // ground behind.
    model.add(sphere(foot + kUp * (radius * 0.3f), radius * 0.78f), matt(green * 0.35f));

    Mesh leaves, snowed;
    const int count = leavesOf(radius);
    for (int index = 0; index < count; ++index) {
        const Vec3 out = dice.direction();
        // Rolled before the test for snow, so that a leaf uses up the same dice whichever way the
        // test goes.
        const Vec3 facing = out + kUp * 0.6f + dice.direction() * 0.6f;
        // Where the noise is at its middle, 0.5, leaves whose direction rises above 0.6 turn
        // white. The noise moves that limit about, so the cap has an uneven edge; a leaf on the
        // very top stays green only where the noise is below a sixth.
        if (isSnowed && out.z + 1.2f * (noise(out * 2.4f + foot * 7) - 0.5f) > 0.6f) {
            // Snowed leaves are a quarter larger and face almost straight up, so that they close
            // into a cover.
            snowed.append(leaf(kLeaf * 1.25f), aimed(inCrown(foot, radius, out), kUp + out * 0.2f));
        } else {
            leaves.append(leaf(kLeaf), aimed(inCrown(foot, radius, out), facing));
        }
    }
    model.add(leaves, foliage(green, 0.12f));
    if (isSnowed) model.add(snowed, snow());
}

void addShrub(Model& model, Dice& dice, Vec3 foot, float radius) {
    const Colour green = mix(rgb(0x4a7432), rgb(0x7c9840), dice.roll());
    addCrown(model, dice, foot, radius, green, false);
}

// A juniper keeps its dark needles through the winter, under snow wherever it could settle.
void addEvergreen(Model& model, Dice& dice, Vec3 foot, float radius) {
    const Colour needles = mix(rgb(0x24402e), rgb(0x3e5a3c), dice.roll());
    addCrown(model, dice, foot, radius, needles, true);
}

// Most shrubs stand bare: a tangle of grey and russet stems, some still holding a few withered
// leaves, with snow lodged in their forks.
void addBareShrub(Model& model, Dice& dice, Vec3 foot, float radius) {
    const Colour bark = mix(rgb(0x5e5650), rgb(0x7a4232), dice.roll());
    const bool withered = dice.roll() < 0.35f;
    Mesh twigs, snowed, leaves;
    const Vec3 heart = foot + kUp * (radius * 0.2f);
    // A radius of 0.5 gives 34 stems, and each has seven side twigs.
    const int stems = 14 + static_cast<int>(radius * 40);
    for (int stem = 0; stem < stems; ++stem) {
        const Vec3 out = dice.direction();
        // The height is at least 0.45 before scaling and takes no sign from the roll, so that no
        // stem points into the ground.
        const Vec3 spread = unit(Vec3{out.x, out.y, 0.45f + 0.5f * std::abs(out.z)});
        const Vec3 base = foot + somewhereWithin(dice, {radius * 0.2f, radius * 0.15f});
        const Vec3 tip = heart + spread * (radius * dice.roll(0.8f, 1.2f));
        twigs.append(rod(base, tip, 0.013f, 0.005f));
        for (int side = 0; side < 7; ++side) {
            const float along = dice.roll(0.3f, 0.95f);
            const Vec3 from = mix(base, tip, along);
            // Twigs shorten towards the tip of their stem: from 0.4 of the radius at 0.3 along it
            // to 0.075 at 0.95.
            const Vec3 to =
                from + unit(dice.direction() * 0.8f + spread) * (radius * 0.5f * (1.1f - along));
            twigs.append(rod(from, to, 0.007f, 0.003f));
            // Only twigs that climb can hold snow. The flake is lifted by 0.004 to lie on the twig
            // instead of inside it.
            if (to.z > from.z && dice.roll() < 0.4f) {
                snowed.append(leaf(kLeaf * dice.roll(0.8f, 1.3f)),
                              aimed(mix(from, to, dice.roll(0.2f, 0.7f)) + kUp * 0.004f,
                                    kUp + dice.direction() * 0.35f));
            }
            if (withered && dice.roll() < 0.5f) {
                leaves.append(leaf(kLeaf * 0.8f), aimed(to, dice.direction()));
            }
        }
    }
    model.add(twigs, wood(bark)).add(snowed, snow());
    if (withered) model.add(leaves, matt(rgb(0x8c6238)));
}

Model shrubs(Dice& dice, Vec2 reach, float radius, int count, Season season) {
    Model model;
    for (int index = 0; index < count; ++index) {
        const float size = radius * dice.roll(0.65f, 1);
        // The shrub's size is taken off the reach to keep it within its block, so the radius has
        // to be smaller than both reaches. The bush has least to spare: 0.3 less 0.23 in depth.
        const Vec3 foot = somewhereWithin(dice, {reach.x - size, reach.y - size});
        if (season == Season::Summer) {
            addShrub(model, dice, foot, size);
        } else if (dice.roll() < 0.2f) {
            addEvergreen(model, dice, foot, size * 0.85f);
        } else {
            addBareShrub(model, dice, foot, size);
        }
    }
    return model;
}

// In winter the blades are straw, and rime whitens their tips.
Model tufts(Dice& dice, Colour colour, int count, Season season = Season::Summer) {
    Model model;
    for (int index = 0; index < count; ++index) {
        const Vec3 root = somewhereWithin(dice, {0.3f, 0.17f});
        const float size = dice.roll(0.7f, 1.3f);
        for (int blade = 0; blade < 26; ++blade) {
            const Vec3 lean = somewhereWithin(dice, {0.12f, 0.08f}) * size;
            const Vec3 tip = root + lean + kUp * (size * dice.roll(0.1f, 0.24f));
            const Material straw = plain({.colour = colour * dice.roll(0.6f, 1.3f), .glow = 0.18f});
            // The blade starts a third of the way along its lean, so that a tuft fans out from a
            // small patch. The rime begins at 0.7 of the blade's height: on a blade 0.2 high that
            // is 0.14, with an edge that wanders by 0.015 either way.
            model.add(rod(root + lean * 0.35f, tip, 0.014f, 0.004f),
                      season == Season::Summer
                          ? straw
                          : capped(straw, mix(root.z, tip.z, 0.7f), 0.15f * (tip.z - root.z)));
        }
    }
    return model;
}

// Heads on stalks of their own height, a few clumps to a tile, so that no row of dots shows.
Model flowers(Dice& dice, int variant) {
    constexpr std::array<std::uint32_t, 4> kPetals{0xf0ecdc, 0xecc838, 0xd03a28, 0xc878d0};
    Model model = tufts(dice, rgb(0x84a848), 3 + variant % 3);
    // Variants 0 to 7 bear flowers, two for each petal colour; the rest are grass alone.
    if (variant >= 8) return model;
    const Colour petals = rgb(kPetals[variant % kPetals.size()]);
    // Clumps hold 3, 4, 5 and again 3 heads, so even variants have 12 flowers and odd ones 15.
    for (int clump = 0; clump < 3 + variant % 2; ++clump) {
        const Vec3 middle = somewhereWithin(dice, {0.3f, 0.16f});
        for (int index = 0; index < 3 + clump % 3; ++index) {
            const Vec3 root = middle + somewhereWithin(dice, {0.07f, 0.045f});
            const Vec3 head =
                root + somewhereWithin(dice, {0.03f, 0.02f}) + kUp * dice.roll(0.09f, 0.24f);
            model.add(rod(root, head, 0.006f, 0.004f), plain({.colour = rgb(0x5c7c34)}))
                .add(sphere(head, dice.roll(0.018f, 0.032f)),
                     glowing(petals * dice.roll(0.8f, 1.05f), 0.15f));
        }
    }
    return model;
}

Model scrub(Dice& dice, int variant, Season season) {
    constexpr std::array<std::uint32_t, 2> kSummer{0xc0b46c, 0x8c9850}, kWinter{0xc8b68a, 0x9c8c6c};
    const auto& colours = season == Season::Summer ? kSummer : kWinter;
    // Tufts go by threes and rocks by fours, so over twelve variants each pairing of two to four
    // tufts with none to three rocks comes up once.
    Model model = tufts(dice, rgb(colours[variant % 2]), 2 + variant % 3, season);
    for (int index = 0; index < variant % 4; ++index) {
        const Vec3 foot = somewhereWithin(dice, {0.32f, 0.2f});
        addRock(model, dice, foot, Vec3{1, 0.9f, 0.7f} * dice.roll(0.05f, 0.12f), season);
    }
    return model;
}

Model modelOf(Piece piece, int variant, Season season) {
    // The seed makes each picture repeatable and different from the others as long as a piece has
    // no more than 100 variants. The season is left out of it, which is what lets winter rocks
    // match the summer ones.
    Dice dice(static_cast<int>(piece) * 100 + variant);
    switch (piece) {
    // Reaches are measured from the middle and stay short of half the block's width: 1.85 of 2 for
    // a peak four tiles wide, 0.42 of 0.5 for a single tile.
    case Piece::Peak: return outcrop(dice, {1.85f, 1.55f}, 1.85f, 34, season);
    case Piece::Crag: return outcrop(dice, {1.35f, 0.98f}, 1.0f, 22, season);
    case Piece::Boulder: return outcrop(dice, {0.88f, 0.65f}, 0.6f, 12, season);
    case Piece::Stones: return outcrop(dice, {0.42f, 0.31f}, 0.3f, 5, season);
    case Piece::Thicket: return shrubs(dice, {1.36f, 1.1f}, 0.5f, 17, season);
    case Piece::Bushes: return shrubs(dice, {0.88f, 0.7f}, 0.4f, 9, season);
    case Piece::Bush: return shrubs(dice, {0.42f, 0.3f}, 0.23f, 4, season);
    case Piece::Flowers: return flowers(dice, variant);
    case Piece::Scrub: return scrub(dice, variant, season);
    // sheetOf draws the bridge by other means and never asks for its model.
    case Piece::Bridge: break;
    }
    return {};
}

Image standing(Piece piece, int variant, Season season) {
    // Low and to the left in its block, to leave room for its height and shadow.
    constexpr Vec2 kFoot{0.47f, 0.4f};
    const PieceSet& set = setOf(piece);
    // Small growth casts a fainter shadow than rocks and shrubs do.
    const bool slight = piece == Piece::Flowers || piece == Piece::Scrub;
    return render(modelOf(piece, variant, season),
                  frameCamera(set.width * kTileWidth, set.height * kTileHeight, kFoot, kTileWidth),
                  {.shadow = slight ? 0.32f : 0.45f,
                   .occlusion = slight ? 1.0f : 24,
                   .rim = 0.1f,
                   .samples = 3});
}

}  // namespace

Image sheetOf(Piece piece, Season season) {
    const PieceSet& set = setOf(piece);
    Image sheet(set.columns() * kTileWidth, set.height * kTileHeight);
    for (int variant = 0; variant < set.variants; ++variant) {
        // Variants lie side by side in the order that PieceSet::tile counts on: a peak is 4 tiles
        // wide, so variant 2 starts at 800 pixels of the sheet's 1600. The bridge takes no season.
        sheet.draw(piece == Piece::Bridge ? bridge(variant) : standing(piece, variant, season),
                   variant * set.width * kTileWidth, 0);
    }
    return sheet;
}

}  // namespace sancak::terrain
