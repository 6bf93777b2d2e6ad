// Flat outlines, from which all ornament and every icon is cut. They are written like SVG paths,
// and can be joined, cut, mirrored and repeated.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "bake/art/interface/paint/field.h"

namespace sancak::paint {

// Where a shape or a whole motif goes. `turn` is in degrees, clockwise.
struct Place {
    double x = 0, y = 0, scale = 1, turn = 0;
    bool mirrored = false;

    cairo_matrix_t matrix() const;
};

struct Bounds {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    void include(double x, double y, double margin = 0);
    Bounds through(const cairo_matrix_t& matrix) const;
};

struct Shape {
    std::function<void(cairo_t*)> draw = [](cairo_t*) {};
    Bounds bounds;

    Shape at(const Place& place) const;
    // Together with its mirror image across x = 0.
    Shape paired() const;
    // `count` copies, turned evenly about the origin.
    Shape around(int count) const;
    // `count` copies, each one step on from the last.
    Shape repeated(int count, double stepX, double stepY) const;
    // How much of each pixel it covers, seen through `view`.
    Field cover(const cairo_matrix_t& view, int width, int height) const;
};

Shape operator+(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);

// The commands are M, L, Q, C and Z, with absolute numbers between spaces.
Shape outline(const std::string& path);
Shape stroke(const std::string& path, double width);
Shape line(double x1, double y1, double x2, double y2, double width);
Shape oval(double x, double y, double radiusX, double radiusY);
Shape disc(double x, double y, double radius);
Shape ring(double radius, double width);
Shape box(double left, double top, double width, double height, double corner = 0);
Shape star(int points, double outer, double inner);

}  // namespace sancak::paint
