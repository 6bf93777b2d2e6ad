// A node that shows a picture, anchored at its centre. It takes the size of whatever it shows.
#pragma once

#include <string_view>

#include "engine/image.h"
#include "engine/node.h"

namespace sancak {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view file) : Sprite(Frame(file)) {}
    explicit Sprite(const Frame& frame);

    void setImage(std::string_view file) { setFrame(Frame(file)); }
    void setFrame(const Frame& frame);
    const Image& image() const { return *image_; }
    bool isMissing() const { return image_->isMissing(); }

    // Mirrors the picture inside its rectangle; the anchor and the children stay where they are.
    bool isFlipped() const { return flipped_; }
    void setFlipped(bool flipped) { flipped_ = flipped; }

protected:
    void draw(Painter& painter, const Transform& place) override;
    void preload() const override;

private:
    const Image* image_ = nullptr;
    Vec2 origin_;
    bool flipped_ = false;
};

}  // namespace sancak
