/*
 * Builds each material as a function from a spot to its finish, with the parameters captured by
 * value so that it outlives the call that made it. Patterns come from two sources: noise over the
 * spot's point, and courses or streaks over its uv. One pattern value usually drives both colour
 * and relief, so that raised parts are also the lighter ones. Some materials wrap another and
 * alter its finish, and these must set `embossed` themselves, because calling `finishAt` does not
 * carry the flag along.
 */
#include "bake/art/studio/material.h"

#include <utility>

#include "bake/art/studio/image.h"
#include "bake/art/studio/noise.h"

namespace sancak::art {
namespace {

// A factor around 1 that wanders by up to `depth` over blotches of the given size.
float mottle(Vec3 point, float size, float depth) {
    // Noise of 0.5 leaves the factor at 1; with a depth of 0.3, noise of 1 gives 1.3 and noise of
    // 0 gives 0.7.
    return 1 + depth * (fractalNoise(point / size) - 0.5f) * 2;
}

// The same, for streaks that run along v.
float streaks(Vec2 uv, float width, float run, float depth) {
    // The division by `width` and `run` has already set the scale, hence the size of 1. A run
    // longer than the width is what draws blotches out into streaks.
    return mottle({uv.x / width, uv.y / run, 0.5f}, 1, depth);
}

// One piece of a surface laid in courses, like a brick in a wall.
struct Cell {
    Vec2 inside;  // from 0 to 1 each way
    float luck;   // from 0 to 1, the same all over the piece
};

Cell cellAt(Vec2 uv, Vec2 size, float stagger) {
    const float row = std::floor(uv.y / size.y);
    const float across = uv.x / size.x + row * stagger;
    return {{fraction(across), uv.y / size.y - row},
            chance(static_cast<int>(std::floor(across)), static_cast<int>(row))};
}

// 0 at both ends of a piece, 1 halfway.
float fromEdge(float inside) {
    return 1 - std::abs(2 * inside - 1);
}

// Warmer for a high `luck` and cooler for a low one, as fired clay and quarried stone vary.
Colour varied(Colour colour, float luck, float depth) {
    // Red takes the whole shift and blue three quarters of it, which is what moves the hue: a luck
    // of 1 at depth 0.2 multiplies by 1.2, 1.184 and 1.15.
    const float shift = (luck - 0.5f) * 2 * depth;
    return colour * Colour{1 + shift, 1 + shift * 0.92f, 1 + shift * 0.75f};
}

}  // namespace

Colour rgb(std::uint32_t code) {
    const Vec3 shown = ink(code);
    return {std::pow(shown.x, kGamma), std::pow(shown.y, kGamma), std::pow(shown.z, kGamma)};
}

// `embossed` stays false here, so a relief given in `finish` is not heeded.
Material plain(const Finish& finish) {
    return {[finish](const Spot&) { return finish; }};
}

Material matt(Colour colour) {
    return plain({.colour = colour});
}

Material glaze(Colour colour) {
    return plain({.colour = colour, .gloss = 0.85f});
}

Material glowing(Colour colour, float strength) {
    return plain({.colour = colour, .glow = strength});
}

Material cloth(Colour colour) {
    return {[colour](const Spot& spot) {
                // The smaller factor on z makes the folds almost three times as long upwards as
                // they are wide.
                const float fold = noise(spot.point * Vec3{17, 17, 6});
                return Finish{.colour = colour * (0.88f + 0.24f * fold),
                              .sheen = 0.35f,
                              .relief = 0.016f * fold};
            },
            true};
}

Material silk(Colour colour) {
    return {[base = cloth(colour)](const Spot& spot) {
                // Sheen, relief and folds stay those of the cloth; only gloss and metal are
                // replaced.
                Finish finish = base.finishAt(spot);
                finish.gloss = 0.3f;
                finish.metal = 0.2f;
                return finish;
            },
            true};
}

Material brocade(Colour ground, Colour thread, float motif) {
    // An ogee lattice with a four-petalled flower in each field.
    const auto isThread = [motif](const Spot& spot) {
        // The pattern repeats every `motif` along u and every `motif` / 0.7 along v, so a motif of
        // 0.12 is about 0.17 tall.
        const float across = std::cos(spot.uv.x / motif * 2 * kPi);
        const float along = std::cos(spot.uv.y / motif * 1.4f * kPi);
        const float field = std::abs(across + along);
        // The lattice lies where the two waves nearly cancel. The flower lies where both are near
        // 1 or both near -1: at uv (0, 0) the field is 2 and the difference 0, which passes 1.5,
        // while waves of 1 and 0.5 give 1.5 - 0.275 and stay ground.
        return field < 0.11f || field - 0.55f * std::abs(across - along) > 1.5f;
    };
    return either(isThread, plain({.colour = thread, .gloss = 0.4f, .metal = 0.5f}), silk(ground));
}

Material felt(Colour colour) {
    return {[colour](const Spot& spot) {
        return Finish{.colour = colour * mottle(spot.point, 0.15f, 0.14f), .sheen = 0.3f};
    }};
}

Material fur(Colour colour, float tuft) {
    return {[=](const Spot& spot) {
                // Scaling z by 0.3 stretches the locks upwards to over three times their width.
                const float lock = fractalNoise(spot.point * Vec3{1, 1, 0.3f} / tuft, 2);
                return Finish{.colour = colour * (0.45f + 1.1f * lock),
                              .gloss = 0.1f,
                              .sheen = 0.5f,
                              .relief = tuft * 0.7f * lock};
            },
            true};
}

Material leather(Colour colour) {
    return {[colour](const Spot& spot) {
        return Finish{.colour = colour * mottle(spot.point, 0.08f, 0.3f), .gloss = 0.3f};
    }};
}

Material skin(Colour colour) {
    return {[colour](const Spot& spot) {
        // Red is left whole while green and blue drop, so patches about 4 cm in size redden
        // without losing their red light.
        const Colour flushed = colour * Colour{1, 0.8f, 0.76f};
        return Finish{.colour = mix(colour, flushed, noise(spot.point * 25)),
                      .gloss = 0.2f,
                      .sheen = 0.2f,
                      .glow = 0.07f};
    }};
}

Material metal(Colour colour, float gloss) {
    return {[=](const Spot& spot) {
        return Finish{
            .colour = colour * mottle(spot.point, 0.1f, 0.16f), .gloss = gloss, .metal = 0.85f};
    }};
}

Material steel() {
    return metal(rgb(0xc8ced6));
}
Material iron() {
    return metal(rgb(0x5a5c62), 0.45f);
}
Material brass() {
    return metal(rgb(0xd2a24c), 0.65f);
}
Material gold() {
    return metal(rgb(0xf5c24a));
}

Material mail(float link) {
    return {
        [link, colour = rgb(0xaab0b8)](const Spot& spot) {
            const Cell cell = cellAt(spot.uv, {link, link * 0.8f}, 0.5f);
            // Brightest where the distance from the middle is 0.5 / 1.4, about 0.36 of a cell, and
            // falling to 0 at the middle, which leaves a dark hole in each link.
            const float ring = fromEdge(saturate(length(cell.inside - Vec2{0.5f, 0.5f}) * 1.4f));
            return Finish{.colour = colour * ((0.2f + 0.9f * ring) * (0.7f + 0.6f * cell.luck)),
                          .gloss = 0.5f,
                          .metal = 0.7f,
                          .relief = link * 0.12f * ring};
        },
        true};
}

Material scales(Colour colour, float plate) {
    return {[=](const Spot& spot) {
                const Cell cell = cellAt(spot.uv, {plate * 0.7f, plate}, 0.5f);
                // The second step has its limits in falling order, so it fades out as `inside.y`
                // goes from 0.7 to 1. Each plate thus darkens at its sides and at its upper end,
                // where the next row begins.
                const float face = smoothStep(0, 0.35f, fromEdge(cell.inside.x)) *
                                   smoothStep(1, 0.7f, cell.inside.y);
                return Finish{.colour = varied(colour, cell.luck, 0.2f) * (0.25f + 0.85f * face),
                              .gloss = 0.6f,
                              .metal = 0.75f,
                              .relief = plate * 0.07f * face};
            },
            true};
}

Material wood(Colour colour) {
    return {[colour](const Spot& spot) {
        const float grain = streaks(spot.uv, 0.035f, 0.6f, 0.5f);
        return Finish{.colour = colour * (grain * mottle(spot.point, 0.7f, 0.2f)), .gloss = 0.12f};
    }};
}

Material planks(Colour colour, float width) {
    return {[width, base = wood(colour)](const Spot& spot) {
                // Exchanging u and v turns the courses into boards that run along v, each 14
                // widths long, or 3.08 m at the default width. Only the long sides get a dark
                // seam; the ends show merely by a change of luck.
                const Cell board = cellAt({spot.uv.y, spot.uv.x}, {width * 14, width}, 0.37f);
                const float face = smoothStep(0.02f, 0.22f, fromEdge(board.inside.y));
                // The base gets the spot unexchanged, since the grain of wood already runs along
                // v.
                Finish finish = base.finishAt(spot);
                finish.colour = varied(finish.colour, board.luck, 0.28f) * (0.25f + 0.8f * face);
                finish.relief = width * 0.05f * face;
                return finish;
            },
            true};
}

Material thatch(Colour colour, float course) {
    return {[=](const Spot& spot) {
                const float straw = streaks(spot.uv, course * 0.1f, course * 1.5f, 0.85f);
                // Adding the straw value to the position makes the edge of each course ragged
                // instead of ruled.
                const float layer = fraction(spot.uv.y / course + 0.45f * straw);
                // The cube keeps most of a course bright and gathers the shade at its end: a layer
                // of 0.5 gives about 1.03, one of 0.9 about 0.66.
                const float shade = mix(1.1f, 0.5f, layer * layer * layer);
                return Finish{.colour = colour * (straw * shade * mottle(spot.point, 1.2f, 0.3f)),
                              .relief = course * 0.05f * (straw - layer)};
            },
            true};
}

Material roofTiles(Colour colour, float width) {
    return {[=](const Spot& spot) {
                // With no stagger the tiles line up in columns, and the barrels run unbroken down
                // the roof.
                const Cell tile = cellAt(spot.uv, {width, width * 1.5f}, 0);
                const float barrel = std::sin(tile.inside.x * kPi);
                const float shade =
                    (0.5f + 0.6f * barrel) * mix(1.0f, 0.45f, smoothStep(0.75f, 1, tile.inside.y));
                return Finish{.colour = varied(colour, tile.luck, 0.3f) *
                                        (shade * mottle(spot.point, 1.5f, 0.3f)),
                              .gloss = 0.15f,
                              .relief = width * 0.22f * barrel};
            },
            true};
}

Material masonry(Colour colour, Vec2 block) {
    return {[block, base = stone(colour, block.x)](const Spot& spot) {
                const Cell cell = cellAt(spot.uv, block, 0.43f);
                // The factor `block.x / block.y` makes upright and level joints equally thick. In
                // a block of 0.6 by 0.3, a spot 0.03 from an end gives 0.1 * 2 and one 0.03 from
                // the bottom gives 0.2.
                const float joint =
                    std::min(fromEdge(cell.inside.x) * block.x / block.y, fromEdge(cell.inside.y));
                const float face = smoothStep(0.03f, 0.26f, joint);
                Finish finish = base.finishAt(spot);
                finish.colour = varied(finish.colour, cell.luck, 0.26f) * (0.45f + 0.6f * face);
                // The stone's own roughness is halved so that it does not drown the step between
                // block and joint.
                finish.relief = finish.relief * 0.5f + block.y * 0.06f * face;
                return finish;
            },
            true};
}

Material stone(Colour colour, float blotch) {
    return {[=](const Spot& spot) {
                // Noise takes the place of luck in the colour, so hue wanders within the stone and
                // the warmer parts stand out.
                const float rough = fractalNoise(spot.point / blotch, 4);
                return Finish{.colour = varied(colour, rough, 0.55f),
                              .relief = blotch * 0.25f * rough};
            },
            true};
}

Material plaster(Colour colour) {
    return {[colour](const Spot& spot) {
        const float rain = streaks(spot.uv, 0.3f, 2, 0.12f);
        return Finish{.colour = varied(colour, fractalNoise(spot.point * 1.4f, 4), 0.25f) * rain};
    }};
}

Material foliage(Colour colour, float clump) {
    return {[=](const Spot& spot) {
                const float leaf = fractalNoise(spot.point / clump * 2);
                const Colour shaded = colour * Colour{0.45f, 0.6f, 0.7f};
                const Colour sunned = colour * Colour{1.7f, 1.4f, 0.9f};
                // Noise below 0.25 is wholly shaded and above 0.75 wholly sunned, which separates
                // the clumps more than a plain mix would.
                return Finish{.colour = mix(shaded, sunned, smoothStep(0.25f, 0.75f, leaf)),
                              .gloss = 0.12f,
                              .glow = 0.06f,
                              .relief = clump * 0.35f * leaf};
            },
            true};
}

Material either(std::function<bool(const Spot&)> choose, Material first, Material second) {
    // The flag holds for a whole material, so one embossed half is enough to set it; otherwise
    // that half would lose its relief.
    const bool embossed = first.embossed || second.embossed;
    return {[choose = std::move(choose), first = std::move(first), second = std::move(second)](
                const Spot& spot) { return (choose(spot) ? first : second).finishAt(spot); },
            embossed};
}

Material striped(Material first, Material second, float width) {
    // A full period is two widths: at a width of 0.1, u = 0.25 gives a fraction of 0.25 and the
    // first material, u = 0.35 gives 0.75 and the second.
    return either([width](const Spot& spot) { return fraction(spot.uv.x / width / 2) < 0.5f; },
                  std::move(first), std::move(second));
}

// Only uv is exchanged. Patterns that come from the point, such as the folds of cloth, do not
// turn.
Material crosswise(Material material) {
    return {[finishAt = std::move(material.finishAt)](const Spot& spot) {
                return finishAt({spot.point, {spot.uv.y, spot.uv.x}});
            },
            material.embossed};
}

}  // namespace sancak::art
