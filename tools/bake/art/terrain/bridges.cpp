// The stone bridge, which is modelled with a tile one unit wide and its deck at height 0. Its
// middle column and row are laid again and again, so whatever reaches into them repeats tile by
// tile.
#include "bake/art/studio/render.h"
#include "bake/art/terrain/grounds.h"
#include "bake/art/terrain/sheets.h"

namespace sancak::terrain {
namespace {

using namespace art;

constexpr float kTileDepth = kTileHeight / kGroundDepth / kTileWidth;
constexpr float kRiver = -0.78f;
constexpr float kParapet = 0.2f;  // its height and its thickness
constexpr float kEnd = 1.36f;     // tiles from the middle

const Colour kSandstone = rgb(0xb9a988);

// The road's own setts, a little paler.
Material paving() {
    return {[](const Spot& spot) {
        const Vec2 inTile{fraction(spot.point.x) * kTileWidth,
                          fraction(-spot.point.y / kTileDepth) * kTileHeight};
        const Vec3 shown = paint(Ground::Road, Season::Summer, {.grain = {inTile}}).colour;
        return Finish{.colour = shown * shown * 0.86f};
    }};
}

// For walls that run along x.
Material ashlar(float span) {
    return {.finishAt =
                [span, wall = masonry(kSandstone * 0.85f, {span / 5, 0.115f})](const Spot& spot) {
                    const float along = fraction(spot.point.x / span + 0.5f) * span;
                    return wall.finishAt({{along, 0, spot.point.z}, {along, spot.point.z}});
                },
            .embossed = true};
}

Model post(float width, float height) {
    const Material dressed = stone(kSandstone, 0.15f);
    return Model()
        .add(block(width, width, height, 0.012f), dressed)
        .add(lathe({{width * 0.85f, 0}, {width * 0.85f, 0.035f}, {0, width * 0.62f}}, 4), dressed,
             at(0, 0, height));
}

// It runs along x, with a post over each pier.
Model parapet(float span) {
    constexpr int kCopings = 4;
    Model half;
    half.add(box({0, -kParapet * 0.4f, 0}, {kEnd * span, kParapet * 0.4f, kParapet}), ashlar(span))
        .add(post(0.2f, 0.26f), at(span / 2, 0, 0))
        .add(post(0.27f, 0.36f), at(kEnd * span, 0, -0.04f));
    for (float x = 0; x < (kEnd - 0.2f) * span; x += span / kCopings) {
        half.add(box({x, -kParapet / 2, kParapet - 0.05f},
                     {x + span / kCopings, kParapet / 2, kParapet + 0.01f}, 0.014f),
                 matt(kSandstone * 1.1f));
    }
    return half.paired();
}

Model cutwater(float height) {
    return Model().add(lathe({{0.15f, 0}, {0.15f, height - 0.2f}, {0, height}}, 6),
                       masonry(kSandstone * 0.8f, {0.15f, 0.115f}));
}

// The wall under the near parapet: a pointed arch, and abutments that run up the banks.
Model archway() {
    constexpr int kVoussoirs = 7;
    const auto onArch = [](float share) {
        const float angle = 68 * share;
        return Vec3{0.56f * (cosine(angle) - cosine(68)), 0, kRiver + 0.1f + 0.53f * sine(angle)};
    };
    Outline face{{0, 0}, {kEnd, 0}, {kEnd, -0.06f}, {0.66f, kRiver}, {onArch(0).x, kRiver}};
    Model half;
    for (float step = 0; step < kVoussoirs; ++step) {
        const Vec3 from = onArch(step / kVoussoirs), to = onArch((step + 1) / kVoussoirs);
        face.push_back({to.x, to.z});
        const bool isRed = static_cast<int>(step) % 2 == 1;
        half.add(block(0.11f, 0.36f, length(to - from), 0.008f),
                 matt(isRed ? rgb(0xa8664a) : kSandstone * 1.15f),
                 aimed(from + kAway * 0.16f, to - from));
    }
    return half.add(plate(face, 0.3f), ashlar(1), at(0, 0.15f, 0))
        .add(cutwater(0.6f), at(0.5f, 0, kRiver))
        .paired();
}

// The near parapet stands well out, or its top would show in the middle row.
Model eastWestBridge() {
    constexpr float kFar = 0.62f, kNear = -0.96f;
    return Model()
        .add(box({-kEnd, kNear, -0.04f}, {kEnd, kFar, 0}), paving())
        .add(parapet(1), at(0, kFar, 0))
        .add(parapet(1), at(0, kNear, 0))
        .add(archway(), at(0, kNear - kParapet * 0.4f, 0));
}

Model northSouthBridge() {
    constexpr float kSide = 0.92f;
    return Model()
        .add(parapet(kTileDepth), at(kSide, 0, 0) * turnZ(90))
        .add(cutwater(0.36f), at(kSide + 0.13f, 0.38f, -0.5f))
        .paired()
        .add(box({-kSide, -kEnd * kTileDepth, -0.04f}, {kSide, kEnd * kTileDepth, 0}), paving());
}

// How dark the river is under and beside the bridge, at so many pixels from its middle.
float shadeAt(Vec2 offset, int variant) {
    if (variant == kEastWestBridge) {
        return 0.72f * smoothStep(148, 104, offset.y) * smoothStep(30, 50, offset.y) *
               smoothStep(104, 54, std::abs(offset.x));
    }
    return 0.5f * smoothStep(149, 124, offset.x) * smoothStep(-116, -92, offset.x) *
           smoothStep(76, 40, std::abs(offset.y));
}

}  // namespace

Image bridge(int variant) {
    constexpr Vec3 kShade = ink(0x08161e);
    const PieceSet& set = setOf(Piece::Bridge);
    const Camera camera =
        frameCamera(set.width * kTileWidth, set.height * kTileHeight, {0.5f, 0.5f}, kTileWidth);
    Image image(camera.width, camera.height);
    for (int y = 0; y < camera.height; ++y) {
        for (int x = 0; x < camera.width; ++x) {
            const float shade = shadeAt({x - camera.anchor.x, y - camera.anchor.y}, variant);
            image.set(x, y, kShade * shade, shade);
        }
    }
    const Model model = variant == kEastWestBridge ? eastWestBridge() : northSouthBridge();
    image.draw(render(model, camera, {.shadow = 0, .occlusion = 10, .rim = 0.1f}), 0, 0);
    return image;
}

}  // namespace sancak::terrain
