// The band: for each instrument the General MIDI sound that stands in for it, the way it is
// played, and its place in the mix.
#pragma once

#include <array>
#include <string_view>

namespace sancak::sound {

enum class Style {
    Sung,     // the melody, with graces, slides and vibrato
    Plain,    // the melody as written
    Plucked,  // the melody, striking long notes again
    Drone,    // the ground, held
    Bass,     // the ground, on the drum's strokes
    Drum,
};

struct Instrument {
    static constexpr int kDrumKit = -1;

    std::string_view name;
    Style style;
    int program;
    int octave = 0;
    std::array<int, 3> keys{};  // of a drum's strokes düm, tek and ke; 0 leaves one out
    double loudness;            // in decibels, against the other players
    double side;
};

// clang-format off
inline constexpr std::array kInstruments{
    Instrument{.name = "ney",     .style = Style::Sung,    .program = 73,  .loudness = 0,  .side = -0.15},
    Instrument{.name = "klarnet", .style = Style::Sung,    .program = 71,  .octave = -1, .loudness = -1, .side = 0.15},
    Instrument{.name = "zurna",   .style = Style::Sung,    .program = 111, .loudness = -1, .side = -0.15},
    Instrument{.name = "mey",     .style = Style::Sung,    .program = 68,  .loudness = -1.5, .side = 0.2},
    Instrument{.name = "boru",    .style = Style::Plain,   .program = 56,  .loudness = -4, .side = 0.4},
    Instrument{.name = "horns",   .style = Style::Plain,   .program = 60,  .octave = -1, .loudness = -3.5, .side = -0.4},
    Instrument{.name = "strings", .style = Style::Plain,   .program = 48,  .octave = -1, .loudness = -4.5, .side = 0.3},
    Instrument{.name = "ud",      .style = Style::Plucked, .program = 24,  .octave = -1, .loudness = -2.5, .side = 0.4},
    Instrument{.name = "saz",     .style = Style::Plucked, .program = 25,  .octave = -1, .loudness = -3, .side = 0.45},
    Instrument{.name = "kanun",   .style = Style::Plucked, .program = 107, .loudness = -5, .side = -0.5},
    Instrument{.name = "drone",   .style = Style::Drone,   .program = 49,  .octave = -2, .loudness = -10, .side = -0.1},
    Instrument{.name = "bass",    .style = Style::Bass,    .program = 46,  .octave = -2, .loudness = -8, .side = 0},
    Instrument{.name = "cellos",  .style = Style::Bass,    .program = 48,  .octave = -2, .loudness = -7, .side = 0.1},
    Instrument{.name = "davul",   .style = Style::Drum,    .program = 116, .keys = {53, 79, 84}, .loudness = -3.5, .side = 0},
    Instrument{.name = "kudum",   .style = Style::Drum,    .program = Instrument::kDrumKit, .keys = {64, 63, 62}, .loudness = -10, .side = -0.3},
    Instrument{.name = "nakkare", .style = Style::Drum,    .program = Instrument::kDrumKit, .keys = {61, 60, 60}, .loudness = -10, .side = 0.5},
    Instrument{.name = "def",     .style = Style::Drum,    .program = Instrument::kDrumKit, .keys = {0, 54, 54}, .loudness = -18, .side = 0.6},
    Instrument{.name = "zil",     .style = Style::Drum,    .program = Instrument::kDrumKit, .keys = {57, 0, 0}, .loudness = -15, .side = -0.5},
};
// clang-format on

}  // namespace sancak::sound
