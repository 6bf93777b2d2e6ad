// What things are made of. A material is a rule that gives the look of each spot of a surface;
// the ready-made ones below take a colour, and the size of their pattern in metres.
#pragma once

#include <cstdint>
#include <functional>

#include "bake/art/studio/geometry.h"

namespace sancak::art {

// Red, green and blue as amounts of light, so colours can be mixed and multiplied.
using Colour = Vec3;

// A screen gives off light as this power of the value that it is told to show.
constexpr float kGamma = 2.2f;

// The colour that a screen shows as 0xRRGGBB.
Colour rgb(std::uint32_t code);

struct Spot {
    Vec3 point;  // in the mesh's own space, so a pattern travels with its part
    Vec2 uv;     // metres along the surface: across it, and up or along it
};

struct Finish {
    Colour colour{};
    float gloss = 0;   // 0 is chalk, 1 is glaze
    float metal = 0;   // how far it mirrors the sky in its own colour
    float sheen = 0;   // the pale rim of cloth, fur and skin
    float glow = 0;    // light of its own, as a multiple of the colour
    float relief = 0;  // metres that the spot stands out; only bends the light
};

struct Material {
    std::function<Finish(const Spot&)> finishAt;
    bool embossed = false;  // `relief` is heeded, at three times the cost
};

Material plain(const Finish& finish);
Material matt(Colour colour);
Material glaze(Colour colour);
Material glowing(Colour colour, float strength = 1.5f);

Material cloth(Colour colour);
Material silk(Colour colour);
Material brocade(Colour ground, Colour thread, float motif = 0.12f);
Material felt(Colour colour);
Material fur(Colour colour, float tuft = 0.03f);
Material leather(Colour colour = rgb(0x6b4326));
Material skin(Colour colour = rgb(0xd9a074));

Material metal(Colour colour, float gloss = 0.75f);
Material steel();
Material iron();
Material brass();
Material gold();
Material mail(float link = 0.03f);
Material scales(Colour colour, float plate = 0.06f);

// Grain, boards and straws run along v: up a wall, down a roof, along a rod.
Material wood(Colour colour = rgb(0x8a5d33));
Material planks(Colour colour = rgb(0x8a5d33), float width = 0.22f);
Material thatch(Colour colour = rgb(0xc0a055), float course = 0.45f);
Material roofTiles(Colour colour = rgb(0xb5532e), float width = 0.24f);
Material masonry(Colour colour = rgb(0xb0a58e), Vec2 block = {0.6f, 0.3f});
Material stone(Colour colour = rgb(0x8f8a80), float blotch = 0.5f);
Material plaster(Colour colour = rgb(0xe6d9bb));
Material foliage(Colour colour = rgb(0x4f7f2a), float clump = 0.5f);

// `first` wherever `choose` holds and `second` elsewhere: hems, heraldry, painted bands.
Material either(std::function<bool(const Spot&)> choose, Material first, Material second);

// Stripes that run along v, each `width` across.
Material striped(Material first, Material second, float width);

// The same pattern with u and v exchanged: boards that lie, stripes that go round.
Material crosswise(Material material);

}  // namespace sancak::art
