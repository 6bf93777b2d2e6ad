// A panel on which shapes are built up in low relief, as a goldsmith or carver would: each one is
// given a bevel, lit from the upper left, and casts its shadow on what lies under it.
#pragma once

#include <functional>

#include "bake/art/interface/paint/picture.h"
#include "bake/art/interface/paint/shape.h"
#include "bake/art/interface/paint/stuff.h"

namespace sancak::paint {

class Relief {
public:
    using Motif = std::function<void(Relief&)>;

    // The origin is the panel's centre, and one unit is `scale` pixels.
    Relief(int width, int height, double scale = 1);

    // With a rounded edge `bevel` units wide; a bevel of half the shape's width makes a dome.
    void raise(const Shape& shape, const Stuff& stuff, double bevel = 2);
    // With flat facets that meet in a crest, like a blade.
    void ridge(const Shape& shape, const Stuff& stuff, double bevel);
    // Hollowed out, and shaded by its own rim.
    void sink(const Shape& shape, const Stuff& stuff, double depth = 2);
    // Flush with the surface that is there, and following its curve.
    void inlay(const Shape& shape, const Stuff& stuff);
    // Unlit paint, blurred over `softness` units: ink, shade or glow.
    void wash(const Shape& shape, Colour colour, double strength = 1, double softness = 0);
    // A finished picture, one of its pixels to a unit, seen through the shape.
    void show(const Picture& picture, const Shape& window);

    // Builds a motif with its origin at the place.
    void put(const Place& place, const Motif& motif);
    // The same, and its mirror image across x = 0.
    void pair(const Place& place, const Motif& motif);

    Picture finish() const { return shrunk(picture_, samples_); }

private:
    // The pixels round one shape.
    struct Patch {
        int left, top;
        Field cover;
    };

    double pixelsPerUnit() const;
    Patch cut(const Shape& shape, double margin) const;
    void spread(const Patch& patch, const Field& amount, Colour colour, double strength, int drop);
    void build(const Shape& shape, const Stuff& stuff, double bevel, double (*profile)(double));
    void mould(const Patch& patch, double bevel, double (*profile)(double));
    void coat(const Patch& patch, const Stuff& stuff);

    int samples_;
    Picture picture_;
    Field slopeX_, slopeY_;
    cairo_matrix_t view_;
};

// A square picture of a motif that is drawn from -50 to 50 each way.
Picture icon(int size, const Relief::Motif& motif);

}  // namespace sancak::paint
