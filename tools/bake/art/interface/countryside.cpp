/*
 * Paints a landscape seen from the side out of a height function, strip by strip from the greatest
 * z down to 0, so that nearer ground covers what lies behind it. The heights are sampled once into
 * a field, from which strips, shadows and the footing of the props are then worked out. Props are
 * laid between the strips, and water reads its reflection back out of the unfinished picture, so
 * both depend on this order.
 */
#include "bake/art/interface/countryside.h"

#include <cmath>

#include "bake/art/interface/paint/noise.h"
#include "bake/art/interface/photograph.h"

namespace sancak::paint {
namespace {

constexpr Colour kSunlight{1.2, 1.08, 0.95};
// Ground in shadow gets this light alone in land(), which is why shadows turn blue.
constexpr Colour kSkylight{0.34, 0.4, 0.72};
// Pixels that a sunbeam sinks for each one that it travels to the right.
constexpr double kSunSlope = 0.42;

class CountrysidePainter {
public:
    CountrysidePainter(int width, int height, const Countryside& country)
        : country_(country), heights_(width, country.depth), picture_(width, height) {
        eachPixel(heights_, [&](int x, int z) {
            heights_.at(x, z) = static_cast<float>(country.height(x, z));
        });
    }

    Picture paint(const std::vector<Prop>& props) {
        for (int z = country_.depth - 1; z >= 0; --z) {
            paintStrip(z);
            for (const Prop& prop : props) {
                // Its foot reaches a little nearer than its middle, and must not be painted over.
                const double apron = (prop.picture.height - prop.footY) * country_.depth /
                                     (country_.nearRow - country_.farRow);
                // With a depth of 900 over 110 rows, a foot reaching 5 rows below footY takes up
                // about 41 of z, so a prop at z = 300 waits for strip 259. Negative results go to
                // strip 0, the last one.
                if (std::max(0, static_cast<int>(prop.z - apron)) == z) stand(prop);
            }
        }
        return std::move(picture_);
    }

private:
    // Rows count downwards, so height is subtracted. Heights below 0 count as 0, which keeps water
    // level whatever its bed does.
    double rowOf(int x, int z) const {
        return mix(country_.nearRow, country_.farRow, 1.0 * z / country_.depth) -
               std::max(0.0f, heights_.near(x, z));
    }

    Colour hazed(Colour colour, double z, double height) const {
        const double haze =
            mix(country_.nearHaze, country_.farHaze, std::pow(z / country_.depth, 1.6));
        // Mist takes its share of what the haze leaves clear: haze 0.3 and mist 0.55 make 0.685 at
        // height 0 and about 0.44 at height 70.
        return mix(colour, country_.haze,
                   haze + (1 - haze) * country_.mist * std::exp(-height / 70));
    }

    Colour land(int x, int z, double sunshine) const {
        const double slopeX = (heights_.near(x + 1, z) - heights_.near(x - 1, z)) / 2;
        const double slopeZ = (heights_.near(x, z + 1) - heights_.near(x, z - 1)) / 2;
        const double steepness = std::hypot(slopeX, slopeZ);
        // The sun stands to the left, so ground that rises to the right faces it. Level ground
        // gets 0.57; a fall of 1 in 1 to the right comes out negative and is left to the skylight.
        const double facing = (0.78 * slopeX + 0.25 * slopeZ + 0.57) / std::hypot(1, steepness);
        return country_.colour({1.0 * x, 1.0 * z, heights_.near(x, z), steepness}) *
               (kSkylight + kSunlight * (sunshine * std::max(0.0, facing)));
    }

    // Water mirrors whatever is already painted beyond its far shore, and else the sky.
    Colour water(int x, int z) const {
        int shore = z;
        while (shore < country_.depth && heights_.near(x, shore) < 0) ++shore;
        // The mirror image lies as far above the shore as this row lies below it: for row 600 and
        // a shore at 580, across is 20 and the sample comes from about row 558.
        const double row = rowOf(x, z), across = row - rowOf(x, shore);
        const double ripple = fractal(x * 0.05, row * 0.8, 2);
        const Pixel mirrored = picture_.between(x + 4 * ripple, row - 2 * across - 2 + 3 * ripple);
        const Colour sky =
            mix(seenAs(0xa8b687), seenAs(0x2c6480), smoothStep(-30, 50, across + 30 * ripple));
        const Colour colour =
            mix(sky, mirrored.plain() * 0.8, 0.45 * mirrored.cover * smoothStep(130, 0, across));
        return mix(colour, seenAs(0xe6d286), 0.6 * smoothStep(-0.5, 0, heights_.near(x, z)));
    }

    void paintStrip(int z) {
        double shadowTop = 0;
        for (int x = 0; x < picture_.width; ++x) {
            const double height = heights_.near(x, z), top = rowOf(x, z);
            // A crest of 42 reaches level ground up to 100 pixels to its right. This comes before
            // hidden ground is skipped, because such ground still casts its shadow.
            shadowTop = std::max(shadowTop - kSunSlope, height);
            // One row of overlap with the next strip keeps gaps from opening between them. If the
            // nearer strip rises higher than this one, bottom ends up above top and nothing is
            // painted.
            const double bottom = z == 0 ? picture_.height : rowOf(x, z - 1) + 1;
            if (bottom < top) continue;
            const Colour surface =
                height < 0 ? water(x, z) : land(x, z, smoothStep(9, 0, shadowTop - height));
            const Colour colour = hazed(surface, z, std::max(0.0, height));
            // The first row is covered in part, which smooths the skyline: a top of 455.3 gives
            // row 455 a cover of 0.7.
            for (int y = static_cast<int>(top); y <= bottom; ++y)
                picture_.dab(x, y, colour, saturate(y + 1 - top));
        }
    }

    void stand(const Prop& prop) {
        const int x = static_cast<int>(prop.x),
                  row = static_cast<int>(rowOf(x, static_cast<int>(prop.z)));
        picture_.lay(recoloured(prop.picture,
                                [&](Colour colour, int, int y) {
                                    return hazed(colour, prop.z, std::max(0, prop.footY - y));
                                }),
                     x - prop.footX, row - prop.footY);
    }

    const Countryside& country_;
    Field heights_;
    Picture picture_;
};

}  // namespace

Prop propOf(const art::Model& model, float scale) {
    constexpr art::Lighting kLowSun{
        .towardsSun = {-0.8f, -0.34f, 0.5f}, .exposure = 1.2f, .occlusion = 10, .samples = 3};
    constexpr float kElevation = 14;
    const int margin = static_cast<int>(scale * 0.4f);
    art::Camera camera = framing(model, scale, kElevation, margin);
    // Room on the right for the evening's long shadow.
    camera.width += camera.height;
    return {photograph(model, camera, kLowSun), static_cast<int>(camera.anchor.x),
            static_cast<int>(camera.anchor.y)};
}

Picture paintCountryside(int width, int height, const Countryside& country,
                         const std::vector<Prop>& props) {
    return CountrysidePainter(width, height, country).paint(props);
}

}  // namespace sancak::paint
