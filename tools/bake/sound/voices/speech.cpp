/*
 * Has eSpeak NG speak a text into a `Speech` and notes when its vowels sound. `pronounce` passes
 * its `Speech` as user data, and `listen` finds it again through the events, adding samples and
 * opening and closing spans. Synthesis is synchronous, so the local `Speech` is complete, and
 * still alive, when espeak_Synth returns.
 */
#include "bake/sound/voices/speech.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace sancak::sound {
namespace {

constexpr int kWordsPerMinute = 160;
constexpr double kOpenEnd = 1e9;

bool isVowel(std::string_view phoneme) {
    constexpr std::array kVowels{"a", "e", "i", "o", "u", "y", "æ", "ɛ", "ɪ",
                                 "ɔ", "ʊ", "ø", "œ", "ɯ", "ə", "ɑ", "ʏ"};
    return std::ranges::any_of(kVowels, [&](auto vowel) { return phoneme.starts_with(vowel); });
}

int listen(short* samples, int count, espeak_EVENT* event) {
    Speech& speech = *static_cast<Speech*>(event->user_data);
    for (int i = 0; i < count; ++i) speech.samples.push_back(samples[i] / 32768.f);
    for (; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type != espeakEVENT_PHONEME) continue;
        const double time = event->audio_position / 1000.0;
        // The next phoneme ends a vowel. Later ones come here too, and the minimum keeps the first
        // end: with phonemes at 0.3 and 0.4 s, it goes from 1e9 to 0.3 and stays.
        if (!speech.vowels.empty())
            speech.vowels.back().end = std::min(speech.vowels.back().end, time);
        // The name may fill its array without a closing null, so the size is given.
        if (isVowel({event->id.string, sizeof event->id.string})) {
            speech.vowels.push_back({time, kOpenEnd});
        }
    }
    return 0;
}

bool start() {
    constexpr int kOptions =
        espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_PHONEME_IPA | espeakINITIALIZE_DONT_EXIT;
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, kOptions) != Speech::kRate) {
        return false;
    }
    espeak_SetSynthCallback(listen);
    return espeak_ng_SetConstF0(Speech::kPitch) == ENS_OK;
}

}  // namespace

std::optional<Speech> pronounce(const std::string& language, const std::string& words) {
    static const bool started = start();
    if (!started || espeak_SetVoiceByName(language.c_str()) != EE_OK) return std::nullopt;
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    Speech speech;
    if (espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                     nullptr, &speech) != EE_OK) {
        return std::nullopt;
    }
    while (!speech.samples.empty() && std::abs(speech.samples.back()) < 0.003f) {
        speech.samples.pop_back();
    }
    if (speech.vowels.empty()) return std::nullopt;
    double& end = speech.vowels.back().end;
    // Closes a vowel that no phoneme followed, and keeps the end inside the sound now that its
    // quiet tail is gone.
    end = std::min(end, static_cast<double>(speech.samples.size()) / Speech::kRate);
    return speech;
}

}  // namespace sancak::sound
