/*
 * Reads the list of calls and renders each one as a shout across a field. A voice line sets the
 * language and the throat, and a manner line sets the manner and the name for the files; both hold
 * until they are set again. Any other line is a call, whose keyword is the number of the syllable
 * to accent. shout then voices a call, adds any comrades and puts it all outdoors.
 */
#include "bake/sound/voices/calls.h"

#include <algorithm>

#include "bake/sound/lines.h"
#include "bake/sound/space.h"

namespace sancak::sound {
namespace {

// clang-format off
constexpr std::array kManners{
    Manner{.name = "answer", .raised = 3,  .peak = 3,   .fall = 5,  .hold = 0.02, .effort = 0.35, .loudness = -18},
    Manner{.name = "march",  .raised = 6,  .peak = 3,   .fall = 4,  .hold = 0.08, .effort = 0.6,  .loudness = -17.5},
    Manner{.name = "charge", .raised = 11, .peak = 2.5, .fall = 4,  .hold = 0.26, .effort = 1,    .comrades = 3, .loudness = -16.5},
    Manner{.name = "cry",    .raised = 11, .peak = 4,   .fall = 11, .hold = 0.36, .effort = 0.95, .lastBreath = 0.1, .loudness = -20},
};
// clang-format on

class CallReader {
public:
    std::string read(const std::string& keyword, std::istream& words) {
        if (keyword == "voice") {
            words >> language_ >> throat_.pitch >> throat_.size >> throat_.rasp;
            return words && throat_.pitch > 0 && throat_.size > 0
                       ? ""
                       : "a voice needs a language, a pitch, a size and a rasp";
        }
        if (const auto manner = std::ranges::find(kManners, keyword, &Manner::name);
            manner != kManners.end()) {
            manner_ = &*manner;
            // The numbers start again at 1 with each manner line, so two such lines with the same
            // name would give calls the same names.
            takes_ = 0;
            return words >> stem_ ? "" : "the files need a name";
        }
        return readCall(keyword, words);
    }

    std::vector<Call> calls;

private:
    std::string readCall(const std::string& syllable, std::istream& words) {
        if (manner_ == nullptr) return "a call needs a manner above it";
        std::string text;
        std::getline(words, text);
        std::optional<Speech> speech = pronounce(language_, text);
        if (!speech) return "eSpeak NG cannot say this";
        // Syllables count from 1 in the list and from 0 in the code. A misspelt manner can also
        // end up here: atoi makes 0 of it, and it is refused as no syllable.
        const int accent = std::atoi(syllable.c_str()) - 1;
        if (accent < 0 || accent >= std::ssize(speech->vowels)) return "no syllable " + syllable;
        // The call keeps its own throat and manner, so later lines do not change it.
        calls.push_back(
            {stem_ + std::to_string(++takes_), std::move(*speech), accent, throat_, *manner_});
        return "";
    }

    std::string language_;
    Throat throat_;
    const Manner* manner_ = nullptr;
    std::string stem_;
    int takes_ = 0;
};

}  // namespace

std::optional<std::vector<Call>> readCalls(const std::string& path) {
    CallReader reader;
    if (!readLines(path, std::bind_front(&CallReader::read, &reader))) return std::nullopt;
    return std::move(reader.calls);
}

Wave shout(const Call& call) {
    Dice dice(call.name);
    Wave wave = voice(call.speech, call.accent, call.throat, call.manner, dice);
    for (int i = 0; i < call.manner.comrades; ++i) {
        // A comrade shouts the same words with the same accent from a throat of his own. He is
        // duller, much quieter and a little late, and so thickens the shout without covering the
        // main voice.
        const Throat comrade{.pitch = call.throat.pitch * ratioOf(dice.between(-5, 2)),
                             .size = call.throat.size * dice.around(1, 0.06),
                             .rasp = dice.between(0.3, 0.9)};
        add(wave, lowPass(voice(call.speech, call.accent, comrade, call.manner, dice), 3500), 0.3,
            dice.between(0.015, 0.06));
    }
    // More effort wakes more echo: 0.085 for an answer, 0.15 for a charge.
    return outdoors(wave, 0.05 + 0.1 * call.manner.effort);
}

}  // namespace sancak::sound
