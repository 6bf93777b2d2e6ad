// What nodes draw with. It drops whatever lies outside the view and gathers the rest into batches,
// one for each run of quads from the same texture.
#pragma once

#include <vector>

#include "engine/gallery.h"

namespace sancak {

class Painter {
public:
    Painter(Canvas& canvas, Size visibleSize);

    Canvas& canvas() { return canvas_; }
    Gallery& gallery() { return gallery_; }

    void beginFrame();
    void endFrame();
    // Leads from screen coordinates to the canvas's pixels, which is where every `place` leads.
    const Transform& screen() const { return screen_; }
    const Rect& view() const { return view_; }
    bool sees(const Rect& area, const Transform& place) const {
        return place.bounds(area).overlaps(view_);
    }

    // Draws the part of the picture that lies in `frame`, whose upper left corner is the picture's
    // pixel `origin`.
    void draw(const PackedPicture& picture, const Rect& frame, const Transform& place, Colour tint,
              Vec2 origin = {});
    // The colour is a vertex's: already multiplied by its alpha.
    void draw(const Patch& patch, const Rect& area, const Transform& place, Colour colour);

    // Of the frame so far.
    int quadCount() const { return quadCount_; }
    int batchCount() const { return batchCount_; }

private:
    void flush();

    Canvas& canvas_;
    Gallery gallery_;
    Size visibleSize_;
    Transform screen_;
    Rect view_;

    const Texture* texture_ = nullptr;
    std::vector<Vertex> batch_;
    int quadCount_ = 0;
    int batchCount_ = 0;
};

}  // namespace sancak
