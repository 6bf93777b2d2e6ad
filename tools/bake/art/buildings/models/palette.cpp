#include "bake/art/buildings/models/palette.h"

#include "bake/art/studio/noise.h"

#include <utility>

namespace sancak::art::buildings {
namespace {

// The material with the colour of each spot multiplied by `tint`.
Material tinted(Material material, Colour (*tint)(const Spot&)) {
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
        const float damp = smoothStep(0.3f + 1.2f * rain, 0, spot.point.z);
        return mix(Colour{1, 1, 1}, Colour{0.5f, 0.53f, 0.38f}, damp) * (1.14f - 0.32f * rain);
    });
}

Material scorched(Material material) {
    return tinted(std::move(material), [](const Spot& spot) {
        const float soot = smoothStep(0.42f, 0.7f, fractalNoise(spot.point * 0.8f));
        return mix(Colour{0.9f, 0.88f, 0.85f}, Colour{0.1f, 0.085f, 0.075f}, soot);
    });
}

Material ashlar(Side side) {
    if (side == Side::Ottoman) {
        return weathered(masonry(rgb(0xd6c29a), {0.62f, 0.33f}));
    }
    const auto isBrickBand = [](const Spot& spot) { return fraction(spot.uv.y / 1.32f) > 0.7f; };
    return weathered(either(isBrickBand, brick(), masonry(rgb(0xc6c0b2), {0.52f, 0.33f})));
}

Material dressedStone(Side side) {
    return stone(rgb(side == Side::Ottoman ? 0xdfd0ae : 0xd2cdc2), 0.7f);
}
Material fieldstone() {
    return weathered(masonry(rgb(0xa59c8a), {0.44f, 0.28f}));
}
Material paving() {
    return masonry(rgb(0x968d7c), {0.55f, 0.45f});
}
Material whitewash() {
    return weathered(plaster(rgb(0xf0e6cf)));
}
Material brick() {
    return masonry(rgb(0xb25f42), {0.36f, 0.132f});
}
Material redTiles() {
    return roofTiles(rgb(0xb9552f), 0.25f);
}
Material shingles() {
    return masonry(rgb(0x80644a), {0.24f, 0.34f});
}

Material lead() {
    return {[sheets = masonry(rgb(0x8696a3), {0.5f, 1.1f})](const Spot& spot) {
        const Colour colour = mix(sheets.finishAt(spot).colour, rgb(0x7e8e9c), 0.45f);
        return Finish{.colour = colour, .gloss = 0.35f, .metal = 0.2f};
    }};
}

Material turquoiseTiles() {
    return kilim(rgb(0x1c9ea8), rgb(0x1b3f8f), 0.36f);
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

Material kilim(Colour ground, Colour figure, float size) {
    const auto isFigure = [size](const Spot& spot) {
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
