/*
 * Decides the colour and opacity of a single spot of ground. paint picks a painter by ground and
 * season, and the painter mixes its colours from the spot's shade, its depth within the ground and
 * the noise of its grain. Depth runs from -1 outside to 1 inside, and most painters fade their
 * opacity around 0. Pattern numbers keep the noises apart: two calls with the same number and size
 * give the same shapes, which some painters use on purpose.
 */
#include "bake/art/terrain/grounds.h"

#include <cstdint>
#include <span>

#include "bake/art/studio/image.h"

namespace sancak::terrain {
namespace {

using namespace art;

// A place of 1.25 is a quarter of the way from the second colour to the third. Places beyond
// either end give the end colour, so painters may add noise to a shade freely. There must be at
// least two codes, or the clamp's upper bound falls below 0.
Vec3 ramp(std::span<const std::uint32_t> codes, float place) {
    const int last = static_cast<int>(codes.size()) - 1;
    const int step = std::clamp(static_cast<int>(place), 0, last - 1);
    return mix(ink(codes[step]), ink(codes[step + 1]), saturate(place - step));
}

// Light is warm and shadow is cool.
Vec3 lit(Vec3 colour, float light) {
    // A light of 0.1 scales red by 1.115 and blue by 1.075; at -0.1 red falls to 0.885 and blue
    // only to 0.925.
    return colour * Vec3{1 + 1.15f * light, 1 + light, 1 + 0.75f * light};
}

Paint over(Paint top, Paint bottom) {
    // Half over half covers 0.75, of which the top makes up two thirds. Nothing over nothing would
    // divide by 0, hence the check below.
    const float opacity = mix(bottom.opacity, 1.0f, top.opacity);
    return {opacity > 0 ? mix(bottom.colour, top.colour, top.opacity / opacity) : Vec3{}, opacity};
}

// The spot's depth, with the edge frayed in bites of about `size` pixels.
float frayed(const GroundSpot& spot, float size, float strength) {
    const float bite = spot.grain.mottle(size, 40) + 0.6f * spot.grain.blotches(size / 4, 41);
    // The last factor lets the bites die out towards depths of -1 and 1, so the fraying neither
    // punches holes deep inside nor leaves specks far outside.
    return spot.depth + strength * bite * (1 - spot.depth * spot.depth);
}

float lightOn(const Grain::Pebble& pebble) {
    // Offsets grow to the right and down, so the upper left of a stone is bright.
    return -0.6f * pebble.offset.x - 0.7f * pebble.offset.y;
}

// Lays small stones over a colour, in `share` of the places where one would fit.
Vec3 strewn(Vec3 colour, const Grain& grain, float size, float share, Vec3 stone) {
    const Grain::Pebble pebble = grain.pebble(size, 50);
    // Border pebbles have a luck of at least 0.3, so a smaller share lays no stones on them and
    // none repeats along the grid.
    if (pebble.luck > share) return colour;
    // The luck that placed the stone also sizes it: with a share of 0.28, a luck of 0.07 gives a
    // radius of 0.295 pebbles. `share` must be above 0.
    const float radius = mix(0.34f, 0.16f, pebble.luck / share);
    const auto cover = [&](Vec2 offset) {
        return smoothStep(radius + 0.06f, radius - 0.06f, length(offset));
    };
    // The shadow is the same disc moved to the lower right. It goes first so that the stone covers
    // all but its rim.
    colour = lit(colour, -0.3f * cover(pebble.offset - Vec2{0.12f, 0.1f}));
    return mix(colour, lit(stone, 0.7f * lightOn(pebble)), cover(pebble.offset));
}

Paint grass(const GroundSpot& spot, std::span<const std::uint32_t> shades) {
    const Grain& grain = spot.grain;
    // The noise can shift the shade by nearly one whole step of the ramp, which breaks up the
    // bands between shades.
    const float shade = spot.shade + 0.38f * grain.mottle(19, 1) + 0.55f * grain.mottle(7, 2);
    const Grain swaying = grain.moved({1.6f * grain.blotches(5, 3), 0});
    const float blades = swaying.streaks(1.7f, 4.5f, 4) + 0.7f * swaying.streaks(2.7f, 3.2f, 5);
    const float light = 0.085f * blades + 0.07f * grain.bumps(9, 6) + 0.025f * grain.bumps(19, 7) +
                        0.035f * grain.mottle(12, 45);
    // Depth is not used: grass sets no opacity of its own.
    return {lit(ramp(shades, shade), light)};
}

Paint meadow(const GroundSpot& spot) {
    constexpr std::array<std::uint32_t, 9> kShades{0x43502c, 0x4b6432, 0x577538, 0x66843f, 0x779148,
                                                   0x899b51, 0x9ba25c, 0xaca768, 0xb8ab76};
    return grass(spot, kShades);
}

// Winter grass is dead and flattened, and rime greys it where it lies open. Its shades run from
// the forest floor to the open ground, as those of summer do.
Paint frozenMeadow(const GroundSpot& spot) {
    constexpr std::array<std::uint32_t, 9> kShades{0x3a3a2c, 0x44432f, 0x524f36, 0x625d3e, 0x736c48,
                                                   0x857c54, 0x958c62, 0xa49d78, 0xb2ae92};
    const Grain& grain = spot.grain;
    // Open ground gets more rime: 0.16 at shade 0 and 0.44 at shade 8, before the noise.
    const float rime = 0.16f + 0.035f * spot.shade + 0.12f * grain.mottle(30, 46);
    const Paint dead = grass(spot, kShades);
    return {mix(dead.colour, lit(ink(0xc8d0da), 0.05f * grain.bumps(4, 47)), saturate(rime))};
}

// Rows that climb to the right, as a field's long sides do.
float drills(const Grain& grain) {
    // Crossing the tile adds 2 from left to right and 4 from top to bottom, whole turns of the
    // sine, so the rows carry on in the next tile.
    const float across = grain.point.x / kTileWidth * 2 + grain.point.y / kTileHeight * 4;
    return sine(360 * (across + 0.1f * grain.blotches(9, 8)));
}

Paint wheat(const GroundSpot& spot) {
    const Grain& grain = spot.grain;
    const float ears = grain.streaks(1.7f, 5.5f, 9);
    const Vec3 colour = mix(ink(0xc8ac5e), ink(0xa39848), 0.5f + 0.6f * grain.mottle(16, 10));
    const float depth = frayed(spot, 12, 0.15f) + 0.3f * ears * (1 - std::abs(spot.depth));
    // Shows the standing crop from the side. It darkens only edges where the field lies up the
    // picture, with a negative inwards.y, and fades out by a depth of 0.45.
    const float stalks = smoothStep(0.45f, 0, depth) * saturate(-spot.inwards.y);
    return over({lit(colour, 0.19f * ears + 0.1f * grain.bumps(11, 44) + 0.05f * drills(grain) -
                                 0.4f * stalks),
                 smoothStep(-0.05f, 0.1f, depth)},
                {ink(0x5a5228), 0.5f * smoothStep(-0.5f, 0, depth)});
}

Paint furrows(const GroundSpot& spot) {
    const Grain& grain = spot.grain;
    const float ridge = drills(grain);
    // Only near the top of a ridge does the sum pass 0.75, so the shoots stand in rows with gaps.
    const float shoots = smoothStep(0.75f, 1.3f, ridge + 0.6f * grain.blotches(4, 11));
    const Vec3 soil = lit(ink(0x7a6646), 0.14f * ridge + 0.09f * grain.bumps(4, 12));
    return {mix(soil, ink(0x789840), shoots), smoothStep(-0.2f, 0.2f, frayed(spot, 12, 0.25f))};
}

Paint snow(const GroundSpot& spot) {
    constexpr std::array<std::uint32_t, 3> kShades{0xb9c7da, 0xd0dae6, 0xe6eaee};
    const Grain& grain = spot.grain;
    // The wind combs it into ridges, which the low sun picks out.
    const Grain blown = grain.moved({0, 3 * grain.streaks(22, 12, 42)});
    // The difference between two spots a short step apart, as in Grain::bumps, lights the slopes
    // that face the upper left.
    const float ridges = blown.moved({1, 1.2f}).streaks(20, 10, 43) - blown.streaks(20, 10, 43);
    const float light = 0.03f * grain.bumps(26, 13) + 0.02f * grain.bumps(9, 14) + 0.09f * ridges +
                        0.016f * grain.blotches(2, 15);
    return {lit(ramp(kShades, spot.shade + 0.3f * grain.mottle(18, 16)), light),
            smoothStep(-0.45f, 0.5f, frayed(spot, 13, 0.7f))};
}

Paint earth(const GroundSpot& spot) {
    constexpr std::array<std::uint32_t, 3> kShades{0x9c8858, 0x8a7850, 0x7c7848};
    const Grain& grain = spot.grain;
    const float light = 0.035f * grain.mottle(18, 17) + 0.085f * grain.bumps(7, 18) +
                        0.055f * grain.blotches(2.5f, 19);
    const Vec3 soil = mix(ramp(kShades, spot.shade + 0.3f * grain.mottle(14, 47)), ink(0x858450),
                          smoothStep(0.35f, 1, grain.mottle(9, 38)));
    // Pushes the edge in and out blade by blade, fading with depth as the fraying does.
    const float tufts = 0.35f * grain.streaks(2.2f, 4.5f, 20) * (1 - spot.depth * spot.depth);
    return {strewn(lit(soil, light), grain, 11, 0.07f, ink(0xaca084)),
            smoothStep(-0.8f, 0.75f, frayed(spot, 14, 0.5f) + tufts)};
}

Paint sand(const GroundSpot& spot) {
    const Grain& grain = spot.grain;
    const float light = 0.04f * grain.bumps(15, 21) + 0.035f * grain.streaks(12, 3, 22) +
                        0.03f * grain.blotches(1.5f, 23);
    return {strewn(lit(ink(0xc4b58a), light), grain, 11, 0.06f, ink(0xb0a690)),
            smoothStep(-0.9f, 0.9f, frayed(spot, 14, 0.6f))};
}

Paint road(const GroundSpot& spot) {
    const Grain& grain = spot.grain;
    const Grain::Pebble sett = grain.pebble(14, 24);
    const Vec3 stone = lit(mix(ink(0x958d7e), ink(0xb7ab94), sett.luck),
                           0.16f * lightOn(sett) + 0.035f * grain.blotches(2.5f, 27));
    // The paving ends stone by stone.
    const float depth = spot.depth + (sett.luck - 0.5f) * (1 - spot.depth * spot.depth);
    // Luck is one number for the whole sett, so a stone stays or goes as one: at depth 0, a luck
    // of 0.9 gives 0.4 and stays, while 0.2 gives -0.3 and goes. Where the gap is under 0.03 the
    // stone is transparent, and the dirt below forms the joints.
    return over({stone, smoothStep(0.03f, 0.2f, sett.gap) * smoothStep(-0.1f, 0.1f, depth)},
                {ink(0x7c6f55), smoothStep(-0.6f, 0.4f, frayed(spot, 10, 0.3f))});
}

float ripples(const Grain& grain) {
    const Grain rocking = grain.moved({0, 2.2f * grain.streaks(12, 8, 28)});
    return rocking.streaks(16, 3.6f, 29) + 0.6f * rocking.streaks(8, 2.4f, 30);
}

Paint water(const GroundSpot& spot) {
    constexpr std::array<std::uint32_t, 3> kShades{0x40818f, 0x357287, 0x2b617c};
    const Grain& grain = spot.grain;
    // The bank, the shallows, the foam and the opacity below all use this one wavering depth, so
    // they follow the same shoreline.
    const float depth = spot.depth + 0.22f * grain.mottle(24, 31) * (1 - spot.depth * spot.depth);
    const float wave = ripples(grain);

    Vec3 colour = ramp(kShades, spot.shade + 0.25f * grain.streaks(30, 9, 32));
    colour = lit(mix(ink(0x79a89c), colour, smoothStep(0, 1, depth)),
                 0.07f * wave + 0.03f * grain.bumps(13, 46));
    // Waves reach 1.6 at most, and the glints start at 0.85, so only the crests catch the sky.
    colour = mix(colour, ink(0xb9dade), 0.4f * smoothStep(0.85f, 1.4f, wave));
    const float foam = smoothStep(0.16f, 0.04f, depth) * saturate(0.5f + grain.blotches(6, 33));
    colour = mix(colour, ink(0xe4eee6), 0.6f * foam);

    // The far bank shows its wet face; the near one hides it.
    const float bank = smoothStep(-0.6f, -0.05f, depth) * (0.4f + 0.22f * spot.inwards.y);
    // With the water down the picture from its edge, inwards.y is 1 and the bank gets up to 0.62;
    // on the opposite shore it gets 0.18. The water starts at 0.7 and is opaque from a depth of
    // about 0.71, so the bank shows through the shallows.
    return over(
        {colour, smoothStep(-0.04f, 0.04f, depth) * mix(0.7f, 1.0f, saturate(depth * 1.4f))},
        {ink(0x5c5034), bank});
}

Paint ford(const GroundSpot& spot) {
    const Grain& grain = spot.grain;
    const Vec3 bed = strewn(ink(0xb4ab84), grain, 9, 0.7f, ink(0x8c8870));
    const float wave = ripples(grain);
    // Stays between about 0.23 and 0.89, so the bed shines through everywhere and is nowhere quite
    // dry.
    const float wet = saturate(0.56f + 0.14f * grain.mottle(20, 34) + 0.12f * wave);
    Vec3 colour =
        mix(mix(bed, ink(0x58a4b0), wet), ink(0xeef6f0), 0.6f * smoothStep(0.6f, 1.2f, wave));
    // The largest stones break the surface, in a collar of foam.
    colour = strewn(colour, grain.moved({0, -2}), 25, 0.28f, ink(0xd4e8e4));
    // Must repeat the size and share of the foam above to land on the same stones. Looking two
    // pixels up draws the foam two pixels lower, and the stone then hides all but its lower rim.
    return {strewn(colour, grain, 25, 0.28f, ink(0x9c927c)),
            smoothStep(-0.9f, 0.9f, frayed(spot, 16, 0.45f))};
}

// Scree of grey and a second tone, strewn with larger stones. On a snow field snow lies in its
// hollows, and the larger stones stand out of it.
Paint scree(const GroundSpot& spot, std::uint32_t secondTone, float stones, Season season) {
    const Grain& grain = spot.grain;
    const float light = 0.1f * grain.bumps(13, 35) + 0.08f * grain.bumps(5, 36);
    Vec3 colour = lit(mix(ink(0x7a745c), ink(secondTone), grain.mottle(20, 37)), light);
    if (season == Season::Winter) {
        const float drift =
            smoothStep(-0.2f, 0.4f, grain.mottle(24, 48) + 0.3f * grain.blotches(6, 49));
        // Takes half the light of the rock, so the drifts look smoother. It comes before the
        // stones are strewn, which keeps them on top.
        colour = mix(colour, lit(ink(0xd4dce6), 0.5f * light), drift);
    }
    return {strewn(colour, grain, 13, stones, ink(0x9c9585)),
            smoothStep(-0.7f, 0.6f, frayed(spot, 13, 0.7f))};
}

Paint rock(const GroundSpot& spot) {
    // More than the 0.3 that border pebbles start from, so these stones may lie across the tile's
    // border too.
    return scree(spot, 0x787c56, 0.55f, Season::Summer);
}

Paint snowedRock(const GroundSpot& spot) {
    return scree(spot, 0x6e6c5c, 0.4f, Season::Winter);
}

Paint night(const GroundSpot&) {
    // An even wash that ignores the spot, so tiles of it show no pattern or edge.
    return {ink(0x002458), 0.6f};
}

}  // namespace

Paint paint(Ground ground, Season season, const GroundSpot& spot) {
    // Indexed by the value of Ground, so the order must be that of the enum. The assertion below
    // compares only the number of entries and would not notice two that were swapped.
    constexpr std::array kPainters{meadow, wheat, furrows, snow, earth, sand,
                                   road,   water, ford,    rock, night};
    static_assert(kPainters.size() == kGroundSets.size());
    // These two grounds have a painter of their own for winter; the others look the same in any
    // season.
    if (season == Season::Winter && ground == Ground::Meadow) return frozenMeadow(spot);
    if (season == Season::Winter && ground == Ground::Rock) return snowedRock(spot);
    return kPainters[static_cast<std::size_t>(ground)](spot);
}

}  // namespace sancak::terrain
