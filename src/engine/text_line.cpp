/*
 * Lays out one line of text with Pango, paints it with Cairo into a bitmap and draws that as a
 * texture. The constructor measures the line once, in units that do not depend on the scale. draw
 * then keeps the texture from frame to frame and repaints it when the magnification has moved too
 * far from the one it was painted at. Fonts are registered once and shared by all lines. Pango and
 * Cairo count y downwards and the engine upwards, so the sign changes wherever the two meet.
 */
#include "engine/text_line.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/painter.h"

namespace sancak {
namespace {

constexpr std::size_t kLongestLine = 4096;  // bytes
// Rounding outwards and the clear border add less than four pixels to this, so a side stays below
// 4094.
constexpr float kLargestTexture = 4090;
constexpr float kGlowWidth = 0.16f;  // of the font size
constexpr const char* kSystemFont = "sans-serif";

// Holds the one font map and context that every layout is made from, and remembers which families
// each font name stands for.
class Fonts {
public:
    static Fonts& shared() {
        static Fonts fonts;
        return fonts;
    }

    PangoContext* context() const { return context_.get(); }

    // The font's family, with the system's behind it for the letters that it lacks.
    const std::string& families(const std::string& font) {
        // The entry starts as the system font and stays so if the file fails, so a missing font is
        // looked for and logged only once.
        const auto [entry, isNew] = families_.try_emplace(font, kSystemFont);
        if (isNew && font != "arial") {
            if (const std::string family = addFile(font); !family.empty()) {
                entry->second = family + "," + kSystemFont;
            } else {
                logLine("missing font: %s", font.c_str());
            }
        }
        return entry->second;
    }

private:
    // Unhinted, so that a line has the same shape at every scale.
    Fonts()
        : map_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(map_.get())) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
            cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context(), options.get());
        pango_context_set_round_glyph_positions(context(), FALSE);
    }

    std::string addFile(const std::string& font) {
        // A font without a path becomes an empty one, which the query below cannot open, so it
        // ends as a failure like an unreadable file.
        const std::string path = assetPath(font).value_or("");
        const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
        int faces = 0;
        const Handle<FcPattern, FcPatternDestroy> face(FcFreeTypeQuery(file, 0, nullptr, &faces));
        FcChar8* family = nullptr;
        if (!face || FcPatternGetString(face.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
            FcConfigAppFontAddFile(nullptr, file) == FcFalse) {
            return {};
        }
        // The map may have cached its lookups, and has to be told that there is a new font to
        // find.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_.get()));
        // The name belongs to `face`, so it is copied into the returned string before the handle
        // lets go.
        return reinterpret_cast<const char*>(family);
    }

    // Must stay ahead of context_, which is made from it.
    Handle<PangoFontMap, g_object_unref> map_;
    Handle<PangoContext, g_object_unref> context_;
    std::map<std::string, std::string> families_;
};

// Pango counts in 1024ths: 1536 units are 1.5.
float fromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// Fills the current path, widened all round, and keeps it.
void fill(cairo_t* cairo, Colour colour, float widening) {
    if (colour.a == 0) return;
    const ColourF paint = toFloats(colour);
    cairo_set_source_rgba(cairo, paint.r, paint.g, paint.b, paint.a);
    if (widening > 0) {
        cairo_set_line_width(cairo, 2 * widening);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill_preserve(cairo);
}

void fillGlow(cairo_t* cairo, const TextStyle& style) {
    constexpr int kRings = 5;
    Colour faint = style.glow;
    faint.a /= kRings;
    for (int ring = kRings; ring > 0; --ring) {
        fill(cairo, faint, kGlowWidth * style.fontSize * ring / kRings);
    }
}

}  // namespace

struct TextLine::Layout {
    Handle<PangoLayout, g_object_unref> pango{pango_layout_new(Fonts::shared().context())};

    // The line belongs to the layout and must not outlive it.
    PangoLayoutLine* line() const { return pango_layout_get_line_readonly(pango.get(), 0); }
};

TextLine::TextLine(std::string_view text, const TextStyle& style) {
    // Comes before the layout is made, so that the font's file is registered by the time the text
    // is measured.
    const std::string& families = Fonts::shared().families(style.font);
    layout_ = std::make_unique<Layout>();
    PangoLayout* layout = layout_->pango.get();

    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    // An absolute size is not converted from points, so the font size is in the same units as the
    // measurements below.
    pango_font_description_set_absolute_size(font.get(), style.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());

    const std::string bytes(text.substr(0, kLongestLine));
    // The cut at 4096 bytes may fall inside a character, and Pango wants valid UTF-8; broken bytes
    // are replaced.
    const Handle<gchar, g_free> valid(
        g_utf8_make_valid(bytes.c_str(), static_cast<gssize>(bytes.size())));
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, valid.get(), -1);

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(layout_->line(), &ink, &logical);
    width_ = fromPango(logical.width);
    rightToLeft_ = layout_->line()->resolved_dir == PANGO_DIRECTION_RTL;
    for (const gchar* at = valid.get(); *at != '\0' && !hasLetters_; at = g_utf8_next_char(at)) {
        hasLetters_ = g_unichar_isalpha(g_utf8_get_char(at)) != 0;
    }
    // Turned over so that y runs up from the baseline: an ink.y of -30 with a height of 40 becomes
    // -10 to 30.
    ink_ = {{fromPango(ink.x), -fromPango(ink.y + ink.height)},
            {fromPango(ink.x + ink.width), -fromPango(ink.y)}};
}

TextLine::~TextLine() = default;

// Makes a line and throws it away, which sets up the shared fonts ahead of the first line that is
// really needed.
void TextLine::warmUp() {
    const TextLine line("Sancak", {.font = "arial", .fontSize = 44});
}

void TextLine::draw(Painter& painter, const Transform& place, const TextStyle& style, Colour tint) {
    const Rect area = paintedArea(style);
    // Text without ink, such as spaces, has nothing to paint.
    if (ink_.low.x == ink_.high.x || !painter.sees(area, place)) return;

    const Vec2 extent = area.high - area.low;
    // Very long or large text is painted smaller and stretched: an extent of 2000 at a
    // magnification of 3 is held to 2.045.
    const float magnification =
        std::min(place.magnification(), kLargestTexture / std::max(extent.x, extent.y));
    // Written this way round so that a NaN is turned away too.
    if (!(magnification > 0)) return;
    if (needsRepainting(magnification)) {
        // paint reads paintedAt_ and pixels_, so both must be set before it is called.
        paintedAt_ = magnification;
        const Vec2 low = area.low * magnification;
        const Vec2 high = area.high * magnification;
        // Whole pixels, with a clear one all round so that filtering at the edge fades out instead
        // of cutting the letters off.
        pixels_ = {{std::floor(low.x) - 1, std::floor(low.y) - 1},
                   {std::ceil(high.x) + 1, std::ceil(high.y) + 1}};
        const Bitmap bitmap = paint(style);
        texture_ = painter.canvas().makeTexture(bitmap.width(), bitmap.height());
        texture_->write(0, 0, bitmap);
    }

    // Whole pixels keep the letters crisp.
    const Transform onPixels{place.xAxis / paintedAt_,
                             place.yAxis / paintedAt_,
                             {std::round(place.origin.x), std::round(place.origin.y)}};
    painter.draw(Patch{texture_.get(), {{0, 0}, {1, 1}}}, pixels_, onPixels, premultiplied(tint));
}

Rect TextLine::paintedArea(const TextStyle& style) const {
    const float glow = style.glow.a > 0 ? kGlowWidth * style.fontSize : 0;
    // The glow and the shadow share the space, so the larger counts. An outline of 2, a glow of 8
    // and a shadow 5 away give a margin of 10.
    const float margin = style.outlineWidth + std::max(glow, style.shadowOffset.length());
    return {ink_.low - Vec2{margin, margin}, ink_.high + Vec2{margin, margin}};
}

// While a label grows or shrinks its old picture is stretched; at rest it gets an exact one.
bool TextLine::needsRepainting(float magnification) {
    constexpr float kSame = 0.002f;
    constexpr float kTolerable = 0.3f;
    const auto differs = [&](float other, float share) {
        return std::abs(magnification - other) > share * magnification;
    };
    // Each call records the magnification for the next, so this must run once a draw. Painted at 1
    // and growing to 1.2, the picture is stretched, as 0.2 is under 0.36; when 1.2 comes a second
    // time the line is at rest and is repainted.
    const bool atRest = !differs(std::exchange(lastShownAt_, magnification), kSame / 10);
    return differs(paintedAt_, atRest ? kSame : kTolerable);
}

Bitmap TextLine::paint(const TextStyle& style) const {
    const Vec2 extent = pixels_.high - pixels_.low;
    Bitmap bitmap(static_cast<int>(extent.x), static_cast<int>(extent.y));
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height()));
    const Handle<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
    cairo_t* cairo = owner.get();
    // Puts the baseline's start where it belongs in the bitmap, whose top row is pixels_.high.y.
    // It comes before the scaling because pixels_ is already in pixels.
    cairo_translate(cairo, -pixels_.low.x, pixels_.high.y);
    cairo_scale(cairo, paintedAt_, paintedAt_);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);

    const auto trace = [&](Vec2 offset) {
        // fill keeps the path, so the old one must be dropped here or the shadow's would be filled
        // again.
        cairo_new_path(cairo);
        cairo_move_to(cairo, offset.x, -offset.y);
        pango_cairo_layout_line_path(cairo, layout_->line());
    };
    // Painted from back to front: shadow, glow, outline, letters.
    trace(style.shadowOffset);
    fill(cairo, style.shadow, style.outlineWidth);
    trace({});
    fillGlow(cairo, style);
    fill(cairo, style.outline, style.outlineWidth);
    fill(cairo, style.letters, 0);

    // Cairo may still hold drawing back; it has to be finished before the memory is read.
    cairo_surface_flush(surface.get());
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < bitmap.height(); ++y) {
        // Rows are a stride apart, which may be more than the width needs.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + y * stride);
        for (int x = 0; x < bitmap.width(); ++x) {
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(row[x] >> shift); };
            // Each pixel is one 32-bit number with alpha on top, so shifting works in either byte
            // order: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80. Cairo's
            // colours are already premultiplied, as the painter expects.
            bitmap.at(x, y) = {byte(16), byte(8), byte(0), byte(24)};
        }
    }
    return bitmap;
}

}  // namespace sancak
