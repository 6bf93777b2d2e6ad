/*
 * Runs a virtual X server inside one network, steers it with xdotool and reads its picture from
 * the frame buffer file. Places are turned from fractions into pixels on the way in, and find()
 * turns them back. Both ways flip the vertical axis, as pixel rows count from the top. Every look
 * at the screen reads the file anew, so two looks may show different frames.
 */
#include "e2e/display.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

namespace sancak::e2e {
namespace {

constexpr int kWidth = static_cast<int>(Display::kSize.width);
constexpr int kHeight = static_cast<int>(Display::kSize.height);

// Far from any real display's number, and from that of another run of these tests.
std::string unusedName() {
    static int count = 0;
    // Process 1234 gets :123400 to :123499 and then starts over.
    return ':' + std::to_string(getpid() * 100 + count++ % 100);
}

std::string column(Vec2 place) {
    return std::to_string(std::lround(place.x * kWidth));
}

std::string row(Vec2 place) {
    // A height of 0.75 becomes row 90 of 360.
    return std::to_string(std::lround((1 - place.y) * kHeight));
}

// Takes the brightest channel as the degree of dimming, so the pure colour needs a channel at 255.
// For {255, 128, 0}, a seen {200, 100, 0} fits, since 128 * 200 / 255 is 100. Without the lower
// limit black would match every colour.
bool isShadeOf(Colour pure, Colour seen) {
    constexpr int kDimmest = 140;
    constexpr int kRounding = 2;
    const int brightness = std::max({seen.r, seen.g, seen.b});
    const auto agrees = [brightness](int full, int dimmed) {
        return std::abs(full * brightness / 255 - dimmed) <= kRounding;
    };
    return brightness >= kDimmest && agrees(pure.r, seen.r) && agrees(pure.g, seen.g) &&
           agrees(pure.b, seen.b);
}

}  // namespace

// memory_ is declared before server_, so the folder exists when its path is passed on and outlives
// the server. With tcp and unix sockets off, only the abstract socket is left, which Linux keeps
// separate for each network namespace.
Display::Display(const Network& network)
    : network_(network),
      name_(unusedName()),
      server_(network, {"Xvfb", name_, "-screen", "0",
                        std::to_string(kWidth) + 'x' + std::to_string(kHeight) + "x24", "-fbdir",
                        memory_.path(), "-displayfd", "1", "-nolisten", "tcp", "-nolisten", "unix",
                        "-noreset", "-nocursor"}) {
    // It prints its number once it is ready.
    eventually([this] { return server_.hasEnded() || server_.output().ends_with('\n'); });
    EXPECT_FALSE(server_.hasEnded()) << "Xvfb does not start: " << server_.errors();
}

void Display::xdotool(Words arguments) const {
    // The message below names the first word given, so there must be at least one.
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(network_, arguments, {variable()});
    EXPECT_EQ(tool.exitStatus(), 0) << "xdotool " << arguments[1] << ": " << tool.errors();
}

void Display::tap(Vec2 place) const {
    drag(place, place);
}

void Display::drag(Vec2 from, Vec2 to) const {
    xdotool({"mousemove", column(from), row(from), "mousedown", "1",  //
             "mousemove", column(to), row(to), "mouseup", "1"});
}

// The server draws straight into a file, which ends with the pixels: blue, green, red and a spare.
Bitmap Display::picture() const {
    constexpr std::size_t kBytes = 4 * kWidth * kHeight;
    const std::string bytes = dump();
    Bitmap picture(kWidth, kHeight);
    // A file that is missing or still too short leaves the picture as constructed, and a waiting
    // caller can simply look again.
    if (bytes.size() < kBytes) return picture;

    const auto* pixel = reinterpret_cast<const std::uint8_t*>(&bytes[bytes.size() - kBytes]);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x, pixel += 4) {
            picture.at(x, y) = {pixel[2], pixel[1], pixel[0]};
        }
    }
    return picture;
}

Condition Display::catchesUp() const {
    // A frame that was under way, one caught half drawn, and some to spare.
    constexpr int kChanges = 4;
    // The comparison starts from the picture at the time of this call. Each poll adds at most one
    // change, however many frames have passed, and a still screen never fulfils the condition.
    return [this, last = dump(), changes = 0]() mutable {
        if (std::string now = dump(); now != last) {
            last = std::move(now);
            ++changes;
        }
        return changes >= kChanges;
    };
}

std::optional<Rect> Display::find(Colour colour) const {
    // Fewer may be a spark that happens to have the colour.
    constexpr int kFewestPixels = 40;
    const Bitmap screen = picture();
    Rect patch{{1, 1}, {0, 0}};
    int count = 0;
    // Goes column by column from the left, so low.x stays at the first hit and high.x follows the
    // latest. Areas above one another in the same columns count as one patch.
    for (int x = 0; x < kWidth; ++x) {
        const int before = count;
        for (int y = 0; y < kHeight; ++y) {
            if (!isShadeOf(colour, screen.at(x, y))) continue;
            const Vec2 place{x / kSize.width, 1 - y / kSize.height};
            if (count++ == 0) patch = {place, place};
            patch.low.y = std::min(patch.low.y, place.y);
            patch.high = {place.x, std::max(patch.high.y, place.y)};
        }
        // An empty column ends the patch. If it was big enough the search is over, otherwise it is
        // forgotten and the next hit starts a new one.
        if (count > before) continue;
        if (count >= kFewestPixels) break;
        count = 0;
    }
    // Checked again because a patch touching the right edge, large or small, meets no empty column
    // to end it.
    return count >= kFewestPixels ? std::optional(patch) : std::nullopt;
}

}  // namespace sancak::e2e
