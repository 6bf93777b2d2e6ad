// Nothing in these tests sleeps for a set time: on a busy machine the game is simply slower, so
// every step waits until its effect can be seen.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace sancak::e2e {

using Condition = std::function<bool()>;

// Only a failing test waits this long.
inline constexpr std::chrono::seconds kPatience{90};

inline bool eventually(const Condition& holds, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

}  // namespace sancak::e2e
