// The menu's full-length pictures of the commanders.
#include "bake/art/figures/models/commanders.h"

#include "bake/art/figures/frames/frames.h"

namespace sancak::art {
namespace {

struct Portrait {
    const char* file;
    Model (*model)();
    float heading;
};

// Where the player chooses a side, the European stands on the left and they face each other.
constexpr std::array<Portrait, 7> kPortraits{{
    {"hero_reis.png", reisCommander, 256},
    {"hero_gazi.png", gaziCommander, 262},
    {"hero_bey.png", beyCommander, 256},
    {"hero_melik.png", melikCommander, 254},
    {"hero_byz_0.png", captainCommander, 268},
    {"hero_byz_1.png", generalCommander, 276},
    {"hero_byz_2.png", emperorCommander, 286},
}};

constexpr Camera kCamera{.width = 600,
                         .height = 880,
                         .anchor = {305, 438},
                         .scale = 346,
                         .elevation = 6,
                         .target = {0, 0, 1.12f},
                         .distance = 7};

constexpr Lighting kLighting{.towardsSun = {-0.62f, -0.6f, 0.5f},
                             .exposure = 1.05f,
                             .shadow = 0,
                             .softness = 0.16f,
                             .occlusion = 70,
                             .rim = 0.9f,
                             .gleam = 0.9f,
                             .outline = 0.35f,
                             .sharpen = 0.15f};

// The low sun's shadow would leave the picture, so he stands in a pool of shade instead.
constexpr Lighting kNoon{
    .towardsSun = kUp, .shadow = 0.45f, .softness = 0.16f, .occlusion = 90, .shadowOnly = true};

Image paint(const Portrait& portrait) {
    const Model model = portrait.model().placed(headed(portrait.heading));
    Image image = render(model, kCamera, kNoon);
    image.draw(render(model, kCamera, kLighting), 0, 0);
    return image;
}

}  // namespace

void addCommanders(bake::Bakery& bakery) {
    for (const Portrait& portrait : kPortraits) {
        addFrame(bakery, portrait.file, [portrait] { return paint(portrait); });
    }
}

}  // namespace sancak::art
