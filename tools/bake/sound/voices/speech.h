// Words as eSpeak NG pronounces them, on one dead-level pitch. Only their shape is kept: the
// voice, the tune and the timing are the throat's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sancak::sound {

struct Speech {
    static constexpr int kRate = 22050;
    static constexpr int kPitch = 105;

    struct Span {
        double start;
        double end;
    };

    std::vector<float> samples;
    std::vector<Span> vowels;
};

// For one thread only.
std::optional<Speech> pronounce(const std::string& language, const std::string& words);

}  // namespace sancak::sound
