// PackedPicture files and the frames cut from them. Looking one up reads no more than its size; the
// pixels are fetched when a scene that shows it comes on.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace sancak {

// There is one for each name, and it lives as long as the process.
class Image {
public:
    static const Image& named(std::string_view name);
    // Has every image read its size again when next asked, after the asset folder has changed.
    static void forgetSizes();

    Image(std::string name, int id) : name_(std::move(name)), id_(id) {}

    const std::string& name() const { return name_; }
    // Images are numbered from 0 in the order in which they are first named.
    int id() const { return id_; }
    // A missing or damaged file is logged once. It draws nothing and counts as one pixel, so that
    // layouts can divide by its size.
    Size size() const;
    bool isMissing() const;

private:
    enum class State { Unread, Found, Missing };

    std::string name_;
    int id_;
    mutable State state_ = State::Unread;
    mutable Size size_;
};

// A rectangle of an image; `origin` counts from the upper left. Beyond the image it is transparent.
struct Frame {
    Frame(std::string_view file, Size size, Vec2 origin = {})
        : image(&Image::named(file)), size(size), origin(origin) {}
    explicit Frame(std::string_view file) : image(&Image::named(file)), size(image->size()) {}

    friend bool operator==(const Frame&, const Frame&) = default;

    const Image* image;
    Size size;
    Vec2 origin;
};

using Frames = std::vector<Frame>;

// Names pictures that the scene being built shows later on, so that they are ready in time. What
// its sprites and maps show from the start needs no naming.
void preloadImage(const Image& image);
void preloadFrames(std::span<const Frame> frames);
// For more pictures than the scene should wait for: these follow during its first seconds.
void preloadFramesSoon(std::span<const Frame> frames);

}  // namespace sancak
