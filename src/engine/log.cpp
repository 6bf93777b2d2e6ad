/*
 * Formats a line, blanks its control characters and hands it to the innermost living LogCapture,
 * or else to the standard error stream. One mutex guards both ways out. Each capture remembers the
 * one before and puts it back, so captures must end in the reverse order of their making.
 */
#include "engine/log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace sancak {
namespace {

std::mutex writing;
std::vector<std::string>* captured = nullptr;

}  // namespace

void logLine(const char* format, ...) {
    // Longer text is cut to 1023 bytes, as vsnprintf keeps one for the closing zero.
    std::array<char, 1024> buffer{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);

    std::string line = buffer.data();
    if (line.ends_with('\n')) line.pop_back();
    // Names from a map or the network end up here, and must not steer the terminal.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');

    const std::lock_guard lock(writing);
    if (captured != nullptr) {
        captured->push_back(std::move(line));
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void logDebug([[maybe_unused]] const char* tag, [[maybe_unused]] const char* text) {
#ifndef NDEBUG
    logLine("%s: %s", tag, text);
#endif
}

LogCapture::LogCapture() {
    const std::lock_guard lock(writing);
    outer_ = std::exchange(captured, &lines_);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(writing);
    captured = outer_;
}

std::vector<std::string> LogCapture::lines() const {
    // Copied under the lock, since other threads may still be adding lines.
    const std::lock_guard lock(writing);
    return lines_;
}

}  // namespace sancak
