/*
 * Packs colours into premultiplied pixels and lends that memory to Cairo for painting and for
 * writing PNG files.
 */
#include "bake/art/studio/image.h"

namespace sancak::art {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Image::set(int x, int y, Vec3 colour, float opacity) {
    // No channel may exceed alpha in premultiplied pixels, so each is held to the opacity; byte(1)
    // therefore yields alpha itself.
    const auto byte = [most = saturate(opacity)](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, most) * 255));
    };
    pixel(x, y) = byte(1) << 24 | byte(colour.x) << 16 | byte(colour.y) << 8 | byte(colour.z);
}

CairoSurface Image::surface() const {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
            cairo_surface_destroy};
}

void Image::draw(const Image& other, int x, int y) {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface().get()),
                                                                 cairo_destroy);
    // Both surfaces are temporaries that go at the end of their statements; the pen keeps Cairo's
    // own references to them until it is destroyed.
    cairo_set_source_surface(pen.get(), other.surface().get(), x, y);
    cairo_paint(pen.get());
}

bool Image::savePng(const std::string& path) const {
    return cairo_surface_write_to_png(surface().get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace sancak::art
