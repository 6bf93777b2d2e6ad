// The door through which the intro, a story and a battle hand over to scenes that they cannot see.
// main.cpp supplies the factories; one that nobody has supplied makes no scene.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene.h"

namespace sancak {

// Long enough for a "loading" label to be drawn before the next scene holds everything up.
inline constexpr float kLoadingNoticeSeconds = 0.2f;

struct Scenes {
    using Factory = std::function<std::unique_ptr<Scene>()>;

    static inline Factory menu = [] { return nullptr; };
    static inline Factory battle = [] { return nullptr; };
};

}  // namespace sancak
