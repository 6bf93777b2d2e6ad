// A canvas in plain memory, for screenshots and tests. It draws what a window would, slowly.
#pragma once

#include "engine/canvas.h"

namespace sancak {

class SoftwareCanvas : public Canvas {
public:
    // Begins a new, black picture.
    void clear(int width, int height);
    const Bitmap& pixels() const { return pixels_; }

    Size pixelSize() const override;
    std::unique_ptr<Texture> makeTexture(int width, int height) override;
    void drawQuads(const Texture& texture, std::span<const Vertex> vertices) override;

private:
    void drawQuad(const Bitmap& texture, std::span<const Vertex, 4> corners);

    Bitmap pixels_;
};

}  // namespace sancak
