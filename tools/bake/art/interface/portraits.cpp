// The soldiers as the menu presents them, and the commander in the corner of a battle.
#include "bake/art/figures/models/soldier.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/models/trophies.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/photograph.h"

namespace sancak::paint {
namespace {

constexpr int kSize = 180;

// One full-length picture. `soldier` is a function, so the model is built only when the picture is
// painted.
struct Sitter {
    const char* file;
    art::Soldier (*soldier)(art::Detail);
    art::Moment moment;
    float turn;
    // The height that the picture shows, in metres, and how far left of its middle he stands.
    float span, aside;
};

constexpr art::Moment kAtRest{};
constexpr art::Moment kAiming{art::Action::Attack, 0.85f};

constexpr Sitter kSitters[] = {
    {"alperenexample.png", art::alperen, kAtRest, 215, 2.3f, 0},
    {"serdenexample.png", art::janissary, kAtRest, 215, 2.5f, 0},
    {"tatarexample.png", art::tatarArcher, kAiming, 240, 2.45f, 0.2f},
    {"kemanexample.png", art::tozkoparan, kAiming, 240, 2.5f, 0.2f},
    {"tarkanExample.png", art::tarkan, kAtRest, 240, 3.3f, 0.1f},
    {"sipahiExample.png", art::sipahi, kAtRest, 240, 3.4f, 0.1f},
    {"womanExample.png", art::villageWoman, kAtRest, 200, 2.25f, 0},
};

// The background behind each full-length figure. The same arch sunk again at 0.91 leaves a brass
// rim, as its half width falls from 41 to about 37.
void niche(Relief& r) {
    const Shape arch =
        outline("M-41 48 L-41 -14 C-41 -40 -12 -38 0 -49 C12 -38 41 -40 41 -14 L41 48 Z");
    r.raise(arch, kBrass, 2);
    r.sink(arch.at({0, 0.5, 0.91}), kTurquoise.in(rgb(0x2a6a72)), 3);
    r.wash(oval(0, -2, 16, 24), rgb(0xbfe0c8), 0.5, 12);
    r.wash(oval(2, 42, 24, 2.6), kBlack, 0.55, 1.5);
}

Picture fullLength(const Sitter& sitter) {
    const art::Model model = sitter.soldier(art::Detail::Portrait).at(sitter.moment);
    // He is turned before he is moved, so `aside` stays a distance across the picture whatever his
    // turn. A span of 2.5 metres gives 180 / 2.5 = 72 pixels to a metre, and the anchor puts the
    // model's origin 93% of the way down.
    const Picture figure =
        photograph(model.placed(art::at(-sitter.aside, 0, 0) * art::turnZ(sitter.turn)),
                   {kSize, kSize, {kSize / 2.0f, kSize * 0.93f}, kSize / sitter.span, 12},
                   {.towardsSun = {-0.5f, -0.6f, 0.62f},
                    .exposure = 1.1f,
                    .shadow = 0,
                    .rim = 0.7f,
                    .outline = 0.4f});
    // The niche has to be finished first, because the figure is laid over it.
    Picture picture = icon(kSize, niche);
    picture.lay(figure);
    return picture;
}

// The charge icon hangs over its foot, round (70, 40) from the lower left.
Picture commander() {
    // At 430 pixels to a metre, 240 pixels show about 0.56 of a metre, centred 1.67 above the
    // model's origin.
    const Picture bust = photograph(
        art::captain().placed(art::turnZ(200)), {240, 240, {120, 120}, 430, 4, {0.01f, 0, 1.67f}},
        {.towardsSun = {-0.5f, -0.7f, 0.5f}, .shadow = 0, .rim = 0.8f, .samples = 3});
    Relief r(160, 200);
    r.put({-10, 44, 1.08}, [](Relief& wreath) { laurel(wreath, kBrass); });
    r.put({-10, -33, 1.38}, [&](Relief& frame) {
        medallion(frame, kCobalt.in(rgb(0x15354f)));
        // A third of the bust's 240 pixels is 80 units. The disc is measured before that
        // shrinking: its radius of 117 stays just inside the bust's half width of 120.
        frame.put({.scale = 1 / 3.0}, [&](Relief& inner) { inner.show(bust, disc(0, 0, 117)); });
    });
    return r.finish();
}

}  // namespace

Gallery portraits() {
    Gallery gallery{{"heroPotrait.png", commander}};
    // The lambda keeps a reference to an element of kSitters, which is static, so it still holds
    // when the picture is painted later.
    for (const Sitter& sitter : kSitters)
        gallery.push_back({sitter.file, [&] { return fullLength(sitter); }});
    return gallery;
}

}  // namespace sancak::paint
