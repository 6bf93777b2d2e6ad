/*
 * Makes finishes as functions from a spot on a surface to its colour, gloss and glow. A base
 * pattern is wrapped in weathered, scorched or aged, which multiply a tint driven by noise over it
 * through tinted. Wrappers nest, so a banded wall can be stained as one surface.
 */
#include "bake/art/buildings/models/palette.h"

#include <utility>

#include "bake/art/studio/noise.h"

namespace sancak::art::buildings {
namespace {

// The material with the colour of each spot multiplied by `tint`.
Material tinted(Material material, Colour (*tint)(const Spot&)) {
    // Gloss, glow and embossing pass through unchanged. The closure takes over finishAt, while
    // embossed is a separate member and can still be read after the move.
    return {[finishAt = std::move(material.finishAt), tint](const Spot& spot) {
                Finish finish = finishAt(spot);
                finish.colour = finish.colour * tint(spot);
                return finish;
            },
            material.embossed};
}

}  // namespace

Material weathered(Material material) {
    return tinted(std::move(material), [](const Spot& spot) {
        const float rain = noise(spot.point * Vec3{2.6f, 2.6f, 0.35f});
        // The edges are given in falling order, so damp is full at z = 0 and gone at 0.3 + 1.2 *
        // rain: where rain is 0.5, at 0.9.
        const float damp = smoothStep(0.3f + 1.2f * rain, 0, spot.point.z);
        return mix(Colour{1, 1, 1}, Colour{0.5f, 0.53f, 0.38f}, damp) * (1.14f - 0.32f * rain);
    });
}

Material scorched(Material material) {
    return tinted(std::move(material), [](const Spot& spot) {
        const float soot = smoothStep(0.38f, 0.66f, fractalNoise(spot.point * 0.8f));
        return mix(Colour{0.9f, 0.88f, 0.85f}, Colour{0.1f, 0.085f, 0.075f}, soot);
    });
}

Material aged(Material material) {
    return tinted(std::move(material), [](const Spot& spot) {
        const float dull = smoothStep(0.4f, 0.75f, fractalNoise(spot.point * 0.9f, 4));
        return mix(Colour{1.08f, 1.08f, 1.04f}, Colour{0.58f, 0.63f, 0.6f}, dull);
    });
}

Material ashlar(Side side) {
    if (side == Side::Ottoman) {
        return weathered(masonry(rgb(0xd6c29a), {0.62f, 0.33f}));
    }
    // The repeat of 1.32 equals four courses of stone or ten of brick, and brick takes the last
    // 0.396, three whole courses of 0.132. Other heights would cut through bricks.
    const auto isBrickBand = [](const Spot& spot) { return fraction(spot.uv.y / 1.32f) > 0.7f; };
    return weathered(either(isBrickBand, brick(), masonry(rgb(0xc8bda6), {0.52f, 0.33f})));
}

Material dressedStone(Side side) {
    return aged(plaster(rgb(side == Side::Ottoman ? 0xdcc8a0 : 0xd0c6b2)));
}
Material fieldstone() {
    return weathered(masonry(rgb(0xa59c8a), {0.44f, 0.28f}));
}
Material paving() {
    return masonry(rgb(0x8f826c), {0.55f, 0.45f});
}
Material whitewash() {
    return weathered(plaster(rgb(0xf0e6cf)));
}
Material brick() {
    return masonry(rgb(0xa9624a), {0.36f, 0.132f});
}
Material redTiles() {
    return aged(roofTiles(rgb(0xb45c3a), 0.25f));
}
Material shingles() {
    return aged(masonry(rgb(0x8a6c4e), {0.24f, 0.34f}));
}

Material lead() {
    return {[sheets = aged(masonry(rgb(0x7a8790), {0.5f, 1.1f}))](const Spot& spot) {
        // Only the colour of the sheets is used; gloss and metal are set afresh. The quarter of
        // plain grey softens the joints.
        const Colour colour = mix(sheets.finishAt(spot).colour, rgb(0x707e88), 0.25f);
        return Finish{.colour = colour, .gloss = 0.35f, .metal = 0.2f};
    }};
}

Material turquoiseTiles() {
    return kilim(rgb(0x2a9aa0), rgb(0x1b3f8f), 0.36f);
}
Material timber() {
    return wood(rgb(0x654328));
}
Material boards() {
    return planks(rgb(0x9c7448), 0.26f);
}
Material rope() {
    return matt(rgb(0xc2ab7c));
}
Material darkness() {
    return matt(rgb(0x17120f));
}

Material embers() {
    return {[](const Spot& spot) {
        // Squared for colour but not for glow: at a heat of 0.5 the spot is a quarter of the way
        // to orange, yet glows at half strength.
        const float heat = smoothStep(0.3f, 0.8f, fractalNoise(spot.point * 12, 2));
        return Finish{.colour = mix(rgb(0x40160c), rgb(0xf05a14), heat * heat),
                      .glow = 1.3f * heat};
    }};
}

Material kilim(Colour ground, Colour figure, float size) {
    const auto isFigure = [size](const Spot& spot) {
        // Adding the two distances gives diamond contours. The figure ends at 0.4, short of the
        // 0.5 at which neighbours would touch.
        const float fromCentre = std::abs(fraction(spot.uv.x / size) - 0.5f) +
                                 std::abs(fraction(spot.uv.y / size) - 0.5f);
        return fromCentre > 0.16f && fromCentre < 0.4f;
    };
    return either(isFigure, felt(figure), felt(ground));
}

Colour livery(Side side) {
    return side == Side::Ottoman ? kRed : kBlue;
}
Material roofing(Side side) {
    return side == Side::Ottoman ? lead() : redTiles();
}

}  // namespace sancak::art::buildings
