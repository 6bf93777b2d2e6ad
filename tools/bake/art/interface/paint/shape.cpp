/*
 * Describes shapes as drawing functions paired with bounds, and turns them into pixels with cairo.
 * Path strings are parsed once into steps, and moving or combining shapes wraps their drawing
 * functions in new ones that hold their own copies. Nothing is rasterised until `cover` runs the
 * finished function. The bounds are carried along at every stage so that a caller can tell how
 * large a patch to ask for; they may be too wide but should not be too narrow.
 */
#include "bake/art/interface/paint/shape.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace sancak::paint {
namespace {

using std::numbers::pi;

// One path command with its absolute coordinates as x, y pairs; those it doesn't use stay 0.
struct Step {
    char command;
    std::array<double, 6> numbers;
};

// Reads M, L, C, Q and Z, and widens `bounds` as it goes. Control points are included too: a curve
// never leaves the hull of its control points, so the bounds hold it, if sometimes loosely.
std::vector<Step> parse(const std::string& path, Bounds& bounds, double margin) {
    std::vector<Step> steps;
    char command = 'M';
    for (const char* next = path.c_str(); *next != 0;) {
        if (*next == ' ') {
            ++next;
            continue;
        }
        // Without a new letter the last command carries on, so "L 10 0 10 10" is two lines.
        if (std::isalpha(*next) != 0) command = *next++;
        Step& step = steps.emplace_back(Step{command, {}});
        const int count = command == 'Z' ? 0 : command == 'C' ? 6 : command == 'Q' ? 4 : 2;
        for (int i = 0; i < count; ++i) {
            char* end = nullptr;
            step.numbers[i] = std::strtod(next, &end);
            next = end;
            if (i % 2 == 1) bounds.include(step.numbers[i - 1], step.numbers[i], margin);
        }
        // Further pairs after a move are lines: "M 0 0 10 0" moves to the origin and then draws to
        // (10, 0).
        if (command == 'M') command = 'L';
    }
    return steps;
}

void trace(cairo_t* pen, const std::vector<Step>& steps) {
    for (const auto& [command, n] : steps) {
        double x = 0, y = 0;
        cairo_get_current_point(pen, &x, &y);
        switch (command) {
        case 'M': cairo_move_to(pen, n[0], n[1]); break;
        case 'L': cairo_line_to(pen, n[0], n[1]); break;
        case 'C': cairo_curve_to(pen, n[0], n[1], n[2], n[3], n[4], n[5]); break;
        // Cairo has only cubic curves, so each control point is set two thirds of the way from an
        // end to the quadratic's one. With x running from 0 to 60 and a control at 30, they fall
        // at 20 and 40.
        case 'Q':
            cairo_curve_to(pen, (x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3,
                           (n[3] + 2 * n[1]) / 3, n[2], n[3]);
            break;
        default: cairo_close_path(pen);
        }
    }
}

// Draws `b` whole in a group of its own before `how` is applied; otherwise each part of `b` would
// act separately, and an intersection with two discs would keep only their overlap. The result is
// grouped again, so that cutting `a` can't bite into shapes already on the surface. Neither
// operator adds anything outside `a`, so its bounds serve.
Shape combined(const Shape& a, const Shape& b, cairo_operator_t how) {
    const auto layer = [](cairo_t* pen, const auto& draw, cairo_operator_t with) {
        cairo_save(pen);
        cairo_push_group_with_content(pen, CAIRO_CONTENT_ALPHA);
        draw(pen);
        cairo_pop_group_to_source(pen);
        cairo_set_operator(pen, with);
        cairo_paint(pen);
        cairo_restore(pen);
    };
    const auto both = [=](cairo_t* pen) {
        a.draw(pen);
        layer(pen, b.draw, how);
    };
    return {[=](cairo_t* pen) { layer(pen, both, CAIRO_OPERATOR_OVER); }, a.bounds};
}

}  // namespace

cairo_matrix_t Place::matrix() const {
    cairo_matrix_t result;
    // Cairo puts each later call nearer the point, so a point is scaled and mirrored, then turned,
    // then moved. With x = 10, a turn of 90 and a scale of 2, (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 2). As y runs down, positive turns are clockwise.
    cairo_matrix_init_translate(&result, x, y);
    cairo_matrix_rotate(&result, turn * pi / 180);
    cairo_matrix_scale(&result, mirrored ? -scale : scale, scale);
    return result;
}

void Bounds::include(double x, double y, double margin) {
    *this = {std::min(left, x - margin), std::min(top, y - margin), std::max(right, x + margin),
             std::max(bottom, y + margin)};
}

Bounds Bounds::through(const cairo_matrix_t& matrix) const {
    Bounds result;
    // Boxes in the four moved corners, so a square turned by 45 degrees gets bounds about 1.41
    // times as wide. Empty bounds, with left beyond right, stay empty.
    for (int corner = 0; corner < 4 && left <= right; ++corner) {
        double x = corner % 2 == 0 ? left : right, y = corner < 2 ? top : bottom;
        cairo_matrix_transform_point(&matrix, &x, &y);
        result.include(x, y);
    }
    return result;
}

Shape Shape::at(const Place& place) const {
    const cairo_matrix_t matrix = place.matrix();
    return {[matrix, inner = draw](cairo_t* pen) {
                cairo_save(pen);
                // The transform is in force while the inner shape draws, so the width of a stroke
                // scales along with its path.
                cairo_transform(pen, &matrix);
                inner(pen);
                cairo_restore(pen);
            },
            bounds.through(matrix)};
}

Shape Shape::paired() const {
    return *this + at({.mirrored = true});
}

Shape Shape::around(int count) const {
    Shape all;
    // A count of 4 turns the copies by 0, 90, 180 and 270 degrees about the origin.
    for (int i = 0; i < count; ++i) all = all + at({.turn = 360.0 * i / count});
    return all;
}

Shape Shape::repeated(int count, double stepX, double stepY) const {
    Shape all;
    for (int i = 0; i < count; ++i) all = all + at({i * stepX, i * stepY});
    return all;
}

Field Shape::cover(const cairo_matrix_t& view, int width, int height) const {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()),
                                                                 cairo_destroy);
    cairo_set_matrix(pen.get(), &view);
    // Round caps and joins reach no more than half the line's width from the path, which is the
    // margin `stroke` adds to its bounds. Mitred joins could poke out beyond it.
    cairo_set_line_cap(pen.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    draw(pen.get());
    // Cairo may still hold drawing back, so it has to be flushed before the bytes are read.
    cairo_surface_flush(surface.get());

    const unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    Field field(width, height);
    // Rows are padded, so they are stepped by the stride: a width of 5 takes 8 bytes.
    eachPixel(field, [&](int x, int y) { field.at(x, y) = bytes[y * stride + x] / 255.0f; });
    return field;
}

Shape operator+(const Shape& a, const Shape& b) {
    return {[first = a.draw, second = b.draw](cairo_t* pen) {
                first(pen);
                second(pen);
            },
            {std::min(a.bounds.left, b.bounds.left), std::min(a.bounds.top, b.bounds.top),
             std::max(a.bounds.right, b.bounds.right), std::max(a.bounds.bottom, b.bounds.bottom)}};
}

Shape operator-(const Shape& a, const Shape& b) {
    return combined(a, b, CAIRO_OPERATOR_DEST_OUT);
}

Shape operator&(const Shape& a, const Shape& b) {
    return combined(a, b, CAIRO_OPERATOR_DEST_IN);
}

Shape outline(const std::string& path) {
    Shape shape;
    // Parsing happens here, as the lambda is made, and fills in the shape's bounds; drawing only
    // replays the steps.
    shape.draw = [steps = parse(path, shape.bounds, 0)](cairo_t* pen) {
        trace(pen, steps);
        cairo_fill(pen);
    };
    return shape;
}

Shape stroke(const std::string& path, double width) {
    Shape shape;
    shape.draw = [width, steps = parse(path, shape.bounds, width / 2)](cairo_t* pen) {
        trace(pen, steps);
        cairo_set_line_width(pen, width);
        cairo_stroke(pen);
    };
    return shape;
}

Shape line(double x1, double y1, double x2, double y2, double width) {
    std::string path = "M";
    // Relies on the second pair after "M" being read as a line.
    for (const double number : {x1, y1, x2, y2}) path += " " + std::to_string(number);
    return stroke(path, width);
}

Shape oval(double x, double y, double radiusX, double radiusY) {
    return {[=](cairo_t* pen) {
                // Draws a unit circle under a stretched transform, so neither radius may be 0,
                // which cairo rejects as a scale. Restoring leaves the finished path in place for
                // the fill.
                cairo_save(pen);
                cairo_translate(pen, x, y);
                cairo_scale(pen, radiusX, radiusY);
                cairo_arc(pen, 0, 0, 1, 0, 2 * pi);
                cairo_restore(pen);
                cairo_fill(pen);
            },
            {x - radiusX, y - radiusY, x + radiusX, y + radiusY}};
}

Shape disc(double x, double y, double radius) {
    return oval(x, y, radius, radius);
}

Shape ring(double radius, double width) {
    // `radius` runs along the middle of the band: a radius of 40 and a width of 4 cover 38 to 42.
    return disc(0, 0, radius + width / 2) - disc(0, 0, radius - width / 2);
}

Shape box(double left, double top, double width, double height, double corner) {
    const double right = left + width, bottom = top + height;
    return {[=](cairo_t* pen) {
                // Cairo joins each arc to the last with a straight line, which makes the sides,
                // and the fill closes the fourth. `corner` should be at most half the shorter
                // side.
                cairo_arc(pen, right - corner, bottom - corner, corner, 0, pi / 2);
                cairo_arc(pen, left + corner, bottom - corner, corner, pi / 2, pi);
                cairo_arc(pen, left + corner, top + corner, corner, pi, 1.5 * pi);
                cairo_arc(pen, right - corner, top + corner, corner, 1.5 * pi, 2 * pi);
                cairo_fill(pen);
            },
            {left, top, right, bottom}};
}

Shape star(int points, double outer, double inner) {
    return {[=](cairo_t* pen) {
                for (int i = 0; i < 2 * points; ++i) {
                    // Tips and notches alternate, starting with a tip straight up. Five points
                    // make ten vertices, 36 degrees apart. The bounds take `outer` to be the
                    // larger radius.
                    const double reach = i % 2 == 0 ? outer : inner, angle = pi * i / points;
                    cairo_line_to(pen, reach * std::sin(angle), -reach * std::cos(angle));
                }
                cairo_fill(pen);
            },
            {-outer, -outer, outer, outer}};
}

}  // namespace sancak::paint
