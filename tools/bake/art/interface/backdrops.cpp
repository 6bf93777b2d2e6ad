// The walls behind the menu, which grow grander with the seigniory: timber, stone, then steel.
#include <cmath>

#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/paint/noise.h"

namespace sancak::paint {
namespace {

// Wider than any screen, so that its height sets its scale and the tiles stay behind the buttons.
constexpr int kWidth = 1680, kHeight = 720;

struct Wall {
    Stuff stuff;
    double blockWidth, blockHeight, bevel;
    bool nailed;
};

void layBlocks(Relief& r, const Wall& wall) {
    const double width = wall.blockWidth, height = wall.blockHeight;
    for (int row = 0; row * height < kHeight; ++row) {
        const double start = -kWidth / 2.0 - width * (0.5 * (row % 2) + 0.3 * chance(row));
        for (int column = 0; start + column * width < kWidth / 2.0; ++column) {
            // Each block is cut from another part of the grain.
            const double cut = 4000 * chance(row, column);
            const Stuff stuff =
                wall.stuff.in(wall.stuff.colour * (0.86 + 0.28 * chance(column, row + 50)));
            r.put({start + column * width, row * height - kHeight / 2.0 - cut}, [&](Relief& block) {
                block.raise(box(1, cut + 1, width - 2, height - 2, wall.bevel), stuff, wall.bevel);
                if (!wall.nailed) return;
                block.raise(
                    disc(16, cut + 18, 3.6).repeated(2, width - 32, 0).repeated(2, 0, height - 36),
                    kIron, 3.6);
            });
        }
    }
}

Picture backdrop(const Wall& wall) {
    Relief r(kWidth, kHeight);
    r.wash(box(-kWidth, -kHeight, 2 * kWidth, 2 * kHeight), kSoot.colour);
    layBlocks(r, wall);

    r.put({0, 66, 0.86}, [](Relief& centre) {
        centre.wash(disc(0, 0, 276), kBlack, 0.22, 3);
        centre.wash(sunburst().at({1, 2}), kBlack, 0.3);
        centre.wash(sunburst(), kGold.colour, 0.13);
    });

    // A beam for the top buttons to hang on.
    r.wash(box(-900, -360, 1800, 156), kBlack, 0.7, 10);
    r.raise(box(-900, -400, 1800, 182), kWalnut.in(rgb(0x382013)), 3);
    r.put({0, -252}, [](Relief& band) { tileBand(band, 43, 40); });
    r.wash(box(-900, -272, 1800, 40), kSoot.colour, 0.4);
    r.raise(box(-900, -276, 1800, 5).repeated(2, 0, 43), kBrass, 2.5);

    return recoloured(r.finish(), [](Colour colour, int x, int y) {
        const double fromLamp = std::hypot((x - 800.0) / 1280, (y - 330.0) / kHeight * 0.8);
        return lit(colour, mix(0.9, 0.5, smoothStep(0.1, 0.7, fromLamp)));
    });
}

}  // namespace

Gallery backdrops() {
    return {
        {"woodback.jpg",
         [] {
             return backdrop({kWalnut.in(rgb(0x50321f)), 620, 90, 2.5, true});
         }},
        {"stoneback.jpg",
         [] {
             return backdrop({kStone.in(rgb(0x5e5548)), 190, 90, 6, false});
         }},
        {"steelback.jpg",
         [] {
             return backdrop({kIron.in(rgb(0x434d5a)), 320, 144, 3, true});
         }},
    };
}

}  // namespace sancak::paint
