// Pieces are modelled with a tile one unit wide.
#include "bake/art/studio/noise.h"
#include "bake/art/studio/render.h"
#include "bake/art/terrain/sheets.h"

namespace sancak::terrain {
namespace {

using namespace art;

Vec3 somewhereWithin(Dice& dice, Vec2 reach) {
    const Vec3 direction = around(dice.roll(0, 360), 1);
    return direction * Vec3{reach.x, reach.y, 0} * std::sqrt(dice.roll());
}

Material limestone() {
    return {.finishAt =
                [](const Spot& spot) {
                    const float beds = fractalNoise(spot.point * Vec3{3, 3, 6}, 4);
                    const float moss = smoothStep(0.55f, 0.7f, fractalNoise(spot.point * 3.7f, 4));
                    const Colour bare = mix(rgb(0x766e62), rgb(0xd2c8b2), beds);
                    return Finish{.colour = mix(bare, rgb(0x6a7040), 0.7f * moss),
                                  .relief = 0.05f * beds};
                },
            .embossed = true};
}

// The limestone's beds run on from one rock to the next, so each is modelled in its place.
void addRock(Model& model, Dice& dice, Vec3 foot, Vec3 size) {
    Mesh mesh;
    mesh.append(rock(size * 1.3f, static_cast<int>(dice.roll(0, 1e6f)), 0.55f), at(foot));
    model.add(mesh, limestone());
}

// Rocks that rise towards the middle of a heap, with rubble round its foot.
Model outcrop(Dice& dice, Vec2 reach, float height, int rocks) {
    Model model;
    for (int index = 0; index < rocks; ++index) {
        const float outwards = static_cast<float>(index) / rocks;
        const float girth = reach.x * mix(0.5f, 0.13f, std::sqrt(outwards));
        const Vec3 foot = around(dice.roll(0, 360), std::sqrt(outwards)) *
                          Vec3{reach.x - girth, reach.y - girth * 0.8f, 0};
        const float rise =
            mix(height, girth * 0.8f, std::pow(outwards, 0.6f)) * dice.roll(0.75f, 1.1f);
        addRock(model, dice, foot, {girth, girth * 0.85f, rise});
    }
    return model;
}

void addShrub(Model& model, Dice& dice, Vec3 foot, float radius) {
    constexpr float kLeaf = 0.034f;
    const Colour green = mix(rgb(0x4a7432), rgb(0x7c9840), dice.roll());
    model.add(sphere(foot + kUp * (radius * 0.3f), radius * 0.78f), matt(green * 0.35f));

    Mesh leaves;
    const int count = static_cast<int>(9 * radius * radius / (kLeaf * kLeaf));
    for (int index = 0; index < count; ++index) {
        const Vec3 out = dice.direction();
        const float lump = mix(0.72f, 1.2f, noise(out * 2.6f + foot * 9));
        const Vec3 facing = out + kUp * 0.6f + dice.direction() * 0.6f;
        leaves.append(
            polygon({{-kLeaf, 0, 0}, {0, -kLeaf * 0.7f, 0}, {kLeaf, 0, 0}, {0, kLeaf * 0.7f, 0}}),
            aimed(foot + out * (radius * lump) + kUp * (radius * 0.35f), facing));
    }
    model.add(leaves, foliage(green, 0.12f));
}

Model shrubs(Dice& dice, Vec2 reach, float radius, int count) {
    Model model;
    for (int index = 0; index < count; ++index) {
        const float size = radius * dice.roll(0.65f, 1);
        addShrub(model, dice, somewhereWithin(dice, {reach.x - size, reach.y - size}), size);
    }
    return model;
}

Model tufts(Dice& dice, Colour colour, int count) {
    Model model;
    for (int index = 0; index < count; ++index) {
        const Vec3 root = somewhereWithin(dice, {0.3f, 0.17f});
        const float size = dice.roll(0.7f, 1.3f);
        for (int blade = 0; blade < 26; ++blade) {
            const Vec3 lean = somewhereWithin(dice, {0.12f, 0.08f}) * size;
            const Vec3 tip = root + lean + kUp * (size * dice.roll(0.1f, 0.24f));
            model.add(rod(root + lean * 0.35f, tip, 0.014f, 0.004f),
                      plain({.colour = colour * dice.roll(0.6f, 1.3f), .glow = 0.18f}));
        }
    }
    return model;
}

// Heads on stalks of their own height, a few clumps to a tile, so that no row of dots shows.
Model flowers(Dice& dice, int variant) {
    constexpr std::array<std::uint32_t, 4> kPetals{0xf0ecdc, 0xecc838, 0xd03a28, 0xc878d0};
    Model model = tufts(dice, rgb(0x84a848), 3 + variant % 3);
    if (variant >= 8) return model;
    const Colour petals = rgb(kPetals[variant % kPetals.size()]);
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

Model scrub(Dice& dice, int variant) {
    Model model = tufts(dice, rgb(variant % 2 == 0 ? 0xc0b46c : 0x8c9850), 2 + variant % 3);
    for (int index = 0; index < variant % 4; ++index) {
        const Vec3 foot = somewhereWithin(dice, {0.32f, 0.2f});
        addRock(model, dice, foot, Vec3{1, 0.9f, 0.7f} * dice.roll(0.05f, 0.12f));
    }
    return model;
}

Model modelOf(Piece piece, int variant) {
    Dice dice(static_cast<int>(piece) * 100 + variant);
    switch (piece) {
    case Piece::Peak: return outcrop(dice, {1.85f, 1.55f}, 1.85f, 34);
    case Piece::Crag: return outcrop(dice, {1.35f, 0.98f}, 1.0f, 22);
    case Piece::Boulder: return outcrop(dice, {0.88f, 0.65f}, 0.6f, 12);
    case Piece::Stones: return outcrop(dice, {0.42f, 0.31f}, 0.3f, 5);
    case Piece::Thicket: return shrubs(dice, {1.36f, 1.1f}, 0.5f, 17);
    case Piece::Bushes: return shrubs(dice, {0.88f, 0.7f}, 0.4f, 9);
    case Piece::Bush: return shrubs(dice, {0.42f, 0.3f}, 0.23f, 4);
    case Piece::Flowers: return flowers(dice, variant);
    case Piece::Scrub: return scrub(dice, variant);
    case Piece::Bridge: break;
    }
    return {};
}

Image standing(Piece piece, int variant) {
    // Low and to the left in its block, to leave room for its height and shadow.
    constexpr Vec2 kFoot{0.47f, 0.4f};
    const PieceSet& set = setOf(piece);
    const bool slight = piece == Piece::Flowers || piece == Piece::Scrub;
    return render(modelOf(piece, variant),
                  frameCamera(set.width * kTileWidth, set.height * kTileHeight, kFoot, kTileWidth),
                  {.shadow = slight ? 0.32f : 0.45f,
                   .occlusion = slight ? 1.0f : 24,
                   .rim = 0.1f,
                   .samples = 3});
}

}  // namespace

Image sheetOf(Piece piece) {
    const PieceSet& set = setOf(piece);
    Image sheet(set.columns() * kTileWidth, set.height * kTileHeight);
    for (int variant = 0; variant < set.variants; ++variant) {
        sheet.draw(piece == Piece::Bridge ? bridge(variant) : standing(piece, variant),
                   variant * set.width * kTileWidth, 0);
    }
    return sheet;
}

}  // namespace sancak::terrain
