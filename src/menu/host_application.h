// The two things that the game asks of the application round it. A port to a phone supplies its
// own flows; the menu's rewards do not depend on what they do.
#pragma once

#include <functional>

#include "engine/log.h"

namespace sancak {

struct HostApplication {
    using Flow = std::function<void()>;

    static inline Flow startSharing = [] { logLine("There is no sharing flow on this device"); };
    static inline Flow startRating = [] { logLine("There is no rating flow on this device"); };
};

}  // namespace sancak
