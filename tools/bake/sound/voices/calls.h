// What the soldiers call out, read from assets/voices/calls.txt.
#pragma once

#include "bake/sound/voices/throat.h"

namespace sancak::sound {

struct Call {
    std::string name;
    Speech speech;
    int accent = 0;
    Throat throat;
    Manner manner;
};

std::optional<std::vector<Call>> readCalls(const std::string& path);

// As it is heard across the field.
Wave shout(const Call& call);

}  // namespace sancak::sound
