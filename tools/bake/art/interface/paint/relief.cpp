/*
 * Builds a panel by cutting each shape into a patch of cover, then shading that patch onto an
 * enlarged picture. Raised and sunken shapes first write the slopes of their surface into two
 * fields as large as the picture, and `coat` reads those slopes to light the stuff. The slopes
 * stay behind after each shape, which is how an inlay follows the curve beneath it. `view_` turns
 * units into enlarged pixels, and `finish` shrinks the result to the size asked for.
 */
#include "bake/art/interface/paint/relief.h"

#include <cmath>

namespace sancak::paint {
namespace {

constexpr Colour kShadow = rgb(0x120804);

// Small pictures are worked larger and shrunk; the big ones would take too long.
int samplesFor(int pixels) {
    // A 128-pixel icon is worked at 512 pixels, and a 600 by 400 panel at twice its size.
    return pixels <= 200 * 200 ? 4 : pixels <= 900 * 600 ? 2 : 1;
}

cairo_matrix_t inverse(cairo_matrix_t matrix) {
    cairo_matrix_invert(&matrix);
    return matrix;
}

}  // namespace

// Each member is worked out from those before it, so their order in the class matters.
Relief::Relief(int width, int height, double scale)
    : samples_(samplesFor(width * height)),
      picture_(width * samples_, height * samples_),
      slopeX_(picture_.width, picture_.height),
      slopeY_(picture_.width, picture_.height),
      view_(Place{picture_.width / 2.0, picture_.height / 2.0, scale * samples_}.matrix()) {}

void Relief::raise(const Shape& shape, const Stuff& stuff, double bevel) {
    // A quarter circle, steep at the edge and level at t = 1, where the height is 0.85 of the
    // bevel.
    build(shape, stuff, bevel, [](double t) { return 0.85 * std::sqrt(t * (2 - t)); });
}

void Relief::ridge(const Shape& shape, const Stuff& stuff, double bevel) {
    // An even slope. The facets meet in a crest only if the bevel reaches the middle of the shape;
    // a narrower one leaves a flat top.
    build(shape, stuff, bevel, [](double t) { return 0.5 * t; });
}

void Relief::sink(const Shape& shape, const Stuff& stuff, double depth) {
    const double pixels = depth * pixelsPerUnit();
    const Patch patch = cut(shape, 3 * pixels);
    mould(patch, pixels, [](double t) { return -0.4 * t * (2 - t); });
    coat(patch, stuff);

    const Field open = blurred(patch.cover, pixels);
    const int drop = static_cast<int>(pixels * 0.7);
    Field shade = patch.cover;
    // The blurred cover is read from up and to the left, so pixels by the upper left rim see the
    // uncovered outside and darken, while the far side stays bright. This goes on after the coat,
    // or the stuff would hide it.
    eachPixel(shade,
              [&](int x, int y) { shade.at(x, y) *= 1 - open.near(x - drop / 2, y - drop); });
    spread(patch, shade, kShadow, 0.8, 0);
}

void Relief::inlay(const Shape& shape, const Stuff& stuff) {
    coat(cut(shape, 0), stuff);
}

void Relief::wash(const Shape& shape, Colour colour, double strength, double softness) {
    const double pixels = softness * pixelsPerUnit();
    // The blur spreads about 1.5 times its radius, so this margin holds all of it.
    const Patch patch = cut(shape, 2 * pixels);
    spread(patch, blurred(patch.cover, pixels), colour, strength, 0);
}

void Relief::show(const Picture& picture, const Shape& window) {
    const Patch patch = cut(window, 0);
    const cairo_matrix_t toUnits = inverse(view_);
    eachPixel(patch.cover, [&](int x, int y) {
        // The half moves to the pixel's centre. Unit 0 falls on the middle of the picture, which
        // is 49.5 for a width of 100.
        double u = patch.left + x + 0.5, v = patch.top + y + 0.5;
        cairo_matrix_transform_point(&toUnits, &u, &v);
        const Pixel pixel =
            picture.between(u + (picture.width - 1) / 2.0, v + (picture.height - 1) / 2.0);
        picture_.dab(patch.left + x, patch.top + y, pixel * patch.cover.near(x, y));
    });
}

void Relief::put(const Place& place, const Motif& motif) {
    const cairo_matrix_t outer = view_, inner = place.matrix();
    // Cairo applies the first matrix first: the motif's units go through the place, then through
    // the view around it. Restoring the view afterwards lets motifs nest. Slopes are taken along
    // the panel's axes, so a turned or mirrored motif is still lit from the same side.
    cairo_matrix_multiply(&view_, &inner, &outer);
    motif(*this);
    view_ = outer;
}

void Relief::pair(const Place& place, const Motif& motif) {
    // The place is applied inside the mirror, so one at x = 30 lands at -30 as well. The
    // unmirrored motif goes on last and lies on top where the two overlap.
    put({.mirrored = true}, [&](Relief& other) { other.put(place, motif); });
    put(place, motif);
}

double Relief::pixelsPerUnit() const {
    return std::hypot(view_.xx, view_.yx);
}

Relief::Patch Relief::cut(const Shape& shape, double margin) const {
    const Bounds bounds = shape.bounds.through(view_);
    const auto within = [](double at, int size) {
        return static_cast<int>(std::clamp<double>(at, 0, size));
    };
    // Even a shape wholly off the panel yields a patch of at least one pixel that lies inside it.
    // `mould` and `coat` rely on this, as they index the fields without a check.
    const int left = within(bounds.left - margin - 2, picture_.width - 1);
    const int top = within(bounds.top - margin - 2, picture_.height - 1);
    const int width = std::max(1, within(bounds.right + margin + 3, picture_.width) - left);
    const int height = std::max(1, within(bounds.bottom + margin + 3, picture_.height) - top);
    cairo_matrix_t view = view_;
    view.x0 -= left;
    view.y0 -= top;
    return {left, top, shape.cover(view, width, height)};
}

void Relief::spread(const Patch& patch, const Field& amount, Colour colour, double strength,
                    int drop) {
    eachPixel(amount, [&](int x, int y) {
        picture_.dab(patch.left + x + drop / 2, patch.top + y + drop, colour,
                     saturate(amount.near(x, y) * strength));
    });
}

void Relief::build(const Shape& shape, const Stuff& stuff, double bevel,
                   double (*profile)(double)) {
    // Higher bevels cast longer shadows, up to 2.4 units. On a 64-pixel icon a unit is 2.56
    // enlarged pixels, so a bevel of 2 gives a lift of about 3.6 and a shadow 2 pixels down and 1
    // across.
    const double lift = std::min(0.5 + 0.45 * bevel, 2.4) * pixelsPerUnit();
    const Patch patch = cut(shape, 2 * lift + 2 * samples_);
    spread(patch, blurred(patch.cover, lift), kShadow, 0.55, static_cast<int>(lift * 0.8));
    // A dark seam keeps small parts apart once the picture is shrunk.
    spread(patch, blurred(patch.cover, std::max(1.0, samples_ * 0.6)), kShadow, 1.2, 0);
    mould(patch, bevel * pixelsPerUnit(), profile);
    coat(patch, stuff);
}

void Relief::mould(const Patch& patch, double bevel, double (*profile)(double)) {
    Field height = depthInside(patch.cover);
    // Depth beyond the bevel counts as t = 1, which leaves the middle of a wide shape flat.
    for (float& value : height.values) value = bevel * profile(std::min(1.0, value / bevel));
    height = blurred(height, std::max(1.0, bevel * 0.2));
    eachPixel(height, [&](int x, int y) {
        // Uncovered pixels keep the slopes of whatever lies there; covered ones have theirs
        // replaced, not added to.
        if (patch.cover.near(x, y) == 0) return;
        slopeX_.at(patch.left + x, patch.top + y) =
            (height.near(x + 1, y) - height.near(x - 1, y)) / 2;
        slopeY_.at(patch.left + x, patch.top + y) =
            (height.near(x, y + 1) - height.near(x, y - 1)) / 2;
    });
}

void Relief::coat(const Patch& patch, const Stuff& stuff) {
    const cairo_matrix_t toUnits = inverse(view_);
    eachPixel(patch.cover, [&](int i, int j) {
        const double cover = patch.cover.near(i, j);
        if (cover == 0) return;
        const int x = patch.left + i, y = patch.top + j;
        double u = x, v = y;
        cairo_matrix_transform_point(&toUnits, &u, &v);
        // Even a flat face is a little brighter on the side of the sun.
        const double sheen = 1.17 - 0.1 * i / patch.cover.width - 0.24 * j / patch.cover.height;
        // The grain is looked up in units, so it turns and scales with the motif.
        const double brightness = sheen * (1 + grainAt(stuff.grain, u, v));
        picture_.dab(x, y, shaded(stuff, slopeX_.at(x, y), slopeY_.at(x, y), brightness), cover);
    });
}

Picture icon(int size, const Relief::Motif& motif) {
    Relief relief(size, size, size / 100.0);
    motif(relief);
    return relief.finish();
}

}  // namespace sancak::paint
