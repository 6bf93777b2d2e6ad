// What pictures are finally drawn on: a window, or plain memory. A canvas counts in pixels from
// its upper left corner and knows only textured quads.
#pragma once

#include <memory>
#include <span>

#include "engine/bitmap.h"

namespace sancak {

struct Vertex {
    Vec2 position;
    // Multiplied by its alpha, like a texture's pixels. With an alpha of 0 it adds pure light.
    Colour colour;
    // From 0 to 1 across the texture.
    Vec2 texel;
};

class Texture {
public:
    virtual ~Texture() = default;
    virtual void write(int x, int y, const Bitmap& pixels) = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size pixelSize() const = 0;
    virtual std::unique_ptr<Texture> makeTexture(int width, int height) = 0;
    // Four vertices a quad, in order round a parallelogram, all of one colour.
    virtual void drawQuads(const Texture& texture, std::span<const Vertex> vertices) = 0;
};

// A part of a texture.
struct Patch {
    const Texture* texture = nullptr;
    // `low` is the upper left corner.
    Rect texels;
};

}  // namespace sancak
