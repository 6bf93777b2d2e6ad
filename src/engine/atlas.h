// Packs small pictures into a few large textures, so that a whole army is drawn in few batches.
// Pictures of about the same height share a shelf.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/canvas.h"

namespace sancak {

class Atlas {
public:
    // Larger pictures get a texture of their own.
    static constexpr int kLargestShared = 330;

    // The side of the first few pages, which hold a small scene's pictures without room to spare,
    // and of those that follow.
    static constexpr int kSmallPageSide = 1024;
    static constexpr int kPageSide = 2048;

    explicit Atlas(int smallPageSide = kSmallPageSide) : smallPageSide_(smallPageSide) {}

    // Once the scene is on, a page is made in the middle of a frame, and making a large one
    // would hold that frame up.
    void keepPagesSmall() { keepPagesSmall_ = true; }

    // The pixels must carry a border of one pixel, which keeps neighbours from bleeding in. The
    // patch is the `inner` size within that border.
    Patch add(Canvas& canvas, const Bitmap& bordered, Size inner);

private:
    // A scene with few pictures, such as a menu, needs no more than a few small pages, and leaves
    // no large one mostly empty; an army's frames go on to larger pages.
    static constexpr int kSmallPages = 4;
    static constexpr int kShelfStep = 8;

    struct Shelf {
        Texture* page = nullptr;
        int side = 0;
        int y = 0;
        int filled = 0;
    };

    Shelf& shelfFor(Canvas& canvas, int width, int height);
    Shelf newShelf(Canvas& canvas, int height);

    int smallPageSide_;
    bool keepPagesSmall_ = false;
    std::vector<std::unique_ptr<Texture>> textures_;
    // The open shelf of each height.
    std::map<int, Shelf> shelves_;
    Texture* page_ = nullptr;
    int pagesMade_ = 0;
    int pageSide_ = 0;
    int pageFilled_ = 0;
};

}  // namespace sancak
