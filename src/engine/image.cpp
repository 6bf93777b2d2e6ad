/*
 * Keeps one `Image` per name in a map that only grows, and measures its file when the size or
 * absence is first asked for. The preload functions pass images on to the gallery's wishes.
 */
#include "engine/image.h"

#include <map>

#include "engine/bitmap.h"
#include "engine/gallery.h"
#include "engine/log.h"

namespace sancak {
namespace {

std::map<std::string, Image, std::less<>>& images() {
    static std::map<std::string, Image, std::less<>> byName;
    return byName;
}

}  // namespace

const Image& Image::named(std::string_view name) {
    if (const auto known = images().find(name); known != images().end()) return known->second;
    const std::string key(name);
    // The number of images before the insertion is the new id. Map entries stay where they are, so
    // references handed out earlier remain good.
    return images().try_emplace(key, key, static_cast<int>(images().size())).first->second;
}

void Image::forgetSizes() {
    // Entries and ids are kept, since frames point to them.
    for (auto& [name, image] : images()) image.state_ = State::Unread;
}

Size Image::size() const {
    if (state_ == State::Unread) {
        const auto measured = Bitmap::measure(name_);
        if (!measured) logLine("missing image: %s", name_.c_str());
        state_ = measured ? State::Found : State::Missing;
        size_ = measured.value_or(Size{1, 1});
    }
    return size_;
}

bool Image::isMissing() const {
    // Called for its effect on `state_`, which is unread until then.
    size();
    return state_ == State::Missing;
}

void preloadImage(const Image& image) {
    Gallery::wishFor({.image = &image});
}

void preloadFramesSoon(std::span<const Frame> frames) {
    for (const Frame& frame : frames) Gallery::wishForSoon({.image = frame.image});
}

void preloadFrames(std::span<const Frame> frames) {
    for (const Frame& frame : frames) preloadImage(*frame.image);
}

}  // namespace sancak
