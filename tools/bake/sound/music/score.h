// A piece of music as it is written in assets/music (the README there gives the notation): one
// melody in a makam over a drum cycle, and who plays each passage of it. Time counts in eighths.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sancak::sound {

struct Instrument;

struct Pitch {
    int degree = 0;  // 0 is the tonic, 7 its octave
    int commas = 0;  // off the makam's own pitch
};

struct Note {
    double start = 0;
    double length = 0;
    Pitch pitch;
};

struct Phrase {
    std::vector<Note> melody;
    std::vector<Note> ground;
    int bars = 0;
};

struct Stroke {
    double start = 0;
    char kind = 'D';
};

// The second bar closes a passage.
using Rhythm = std::array<std::vector<Stroke>, 2>;

struct Passage {
    Phrase phrase;
    Rhythm rhythm;
    std::vector<const Instrument*> players;
    double tempo = 0;
    double force = 0;
    bool ornate = false;
    bool slowing = false;
};

struct Score {
    int tonic = 0;               // as a MIDI key
    std::array<int, 7> makam{};  // commas above the tonic, 53 to the octave
    int eighthsPerBar = 0;
    std::vector<Passage> passages;

    // As a MIDI key with a fraction.
    double keyOf(Pitch pitch) const;
};

std::optional<Score> readScore(const std::string& path);

}  // namespace sancak::sound
