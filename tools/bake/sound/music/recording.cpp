/*
 * Plays each instrument's notes through a synth of its own and mixes the tracks into one stereo
 * recording. A Sampler is loaded first and then renders block by block: it starts the notes that
 * are due, updates or ends those that sound, and only then lets the synth write its samples. The
 * track comes out in mono, is brought to the instrument's loudness and placed at its side, and the
 * hall is added once to the finished mix.
 */
#include "bake/sound/music/recording.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

#include "bake/sound/mastering.h"
#include "bake/sound/music/instruments.h"
#include "bake/sound/music/player.h"

namespace sancak::sound {
namespace {

// Notes take the channels in turn, so that each can be bent to its own pitch.
constexpr int kChannels = 16;
constexpr int kDrumBank = 128;
constexpr int kExpression = 11;
constexpr int kFullMidi = 127;
constexpr int kUnbent = 8192;
// A MIDI bend reaches two semitones either way unless the synth is told otherwise, so 8192 steps
// make two semitones and 4096 make one.
constexpr double kBendPerSemitone = kUnbent / 2.0;
constexpr std::size_t kBlock = 128;
constexpr double kRingingOut = 1.5;

// Vibrato sets in only once a note has settled.
double bendOf(const PlayedNote& note, double age) {
    // A slide of -1 begins a semitone low, is still 0.6 low after 0.05 s and is gone at 0.14 s,
    // before the vibrato begins at 0.2 s.
    static const Curve kSliding{{0, 1}, {0.05, 0.6}, {0.14, 0}};
    static const Curve kVibrato{{0.2, 0}, {0.7, 0.16}};
    return note.slide * kSliding(age) + kVibrato(age) * std::sin(kTurn * 5.3 * age);
}

// A long note swells and then runs out of breath.
double breathOf(const PlayedNote& note, double age) {
    static const Curve kSwell{{0, 0.9}, {0.35, 1}, {0.7, 0.93}, {1, 0.7}};
    return note.length > 0.6 ? kSwell(age / note.length) : 0.93;
}

class Sampler {
public:
    bool load(const std::string& soundfont, const Instrument& instrument) {
        static std::mutex sharedTables;
        const std::lock_guard lock(sharedTables);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        // record puts all the players in one hall, so the synth's own reverb would come on top of
        // that.
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        const int font = fluid_synth_sfload(synth_.get(), soundfont.c_str(), 0);
        const bool isKit = instrument.program == Instrument::kDrumKit;
        isSung_ = instrument.style == Style::Sung;
        for (int channel = 0; channel < kChannels; ++channel) {
            // A soundfont that could not be loaded shows up here, since no program can be selected
            // from it.
            if (fluid_synth_program_select(synth_.get(), channel, font, isKit ? kDrumBank : 0,
                                           isKit ? 0 : instrument.program) != FLUID_OK) {
                return false;
            }
        }
        return true;
    }

    Wave play(const std::vector<PlayedNote>& notes) {
        // The notes must not be empty, and must be in the order of their starts.
        const double end = notes.back().start + notes.back().length + kRingingOut;
        // Rounded down to whole blocks, because each pass below writes kBlock samples.
        Wave wave(samplesIn(end) / kBlock * kBlock);
        std::array<float, kBlock> right{};
        std::size_t next = 0;
        for (std::size_t block = 0; block < wave.size(); block += kBlock) {
            const double now = secondsIn(block);
            // A note begins with the first block at or after its time, so less than 128 samples
            // late. The seventeenth note takes channel 0 again and ends whatever still sounds
            // there.
            for (; next < notes.size() && notes[next].start <= now; ++next) {
                start(next % kChannels, notes[next]);
            }
            for (int channel = 0; channel < kChannels; ++channel) follow(channel, now);
            fluid_synth_write_float(synth_.get(), kBlock, &wave[block], 0, 1, right.data(), 0, 1);
            // The left side went straight into the wave. Adding the right makes the track mono,
            // ready for place to give it a side.
            for (std::size_t i = 0; i < kBlock; ++i) wave[block + i] += right[i];
        }
        return faded(std::move(wave), 0, kRingingOut);
    }

private:
    void start(int channel, const PlayedNote& note) {
        stop(channel);
        sounding_[channel] = &note;
        // bend reads the key from sounding_, so that is set first. The note is struck last, or its
        // beginning would be heard at the channel's previous bend.
        bend(channel, note.slide);
        fluid_synth_noteon(synth_.get(), channel, std::lround(note.key),
                           std::lround(note.force * kFullMidi));
    }

    void follow(int channel, double now) {
        const PlayedNote* note = sounding_[channel];
        if (note == nullptr) return;
        const double age = now - note->start;
        if (age >= note->length) {
            stop(channel);
        } else if (isSung_) {
            bend(channel, bendOf(*note, age));
            fluid_synth_cc(synth_.get(), channel, kExpression,
                           std::lround(breathOf(*note, age) * kFullMidi));
        }
    }

    void bend(int channel, double semitones) {
        const double key = sounding_[channel]->key;
        // Key 60.4 is struck as 60 and bent by 0.4 * 4096, which gives 9830.
        fluid_synth_pitch_bend(
            synth_.get(), channel,
            kUnbent + std::lround((key - std::round(key) + semitones) * kBendPerSemitone));
    }

    void stop(int channel) {
        if (const PlayedNote* note = std::exchange(sounding_[channel], nullptr)) {
            fluid_synth_noteoff(synth_.get(), channel, std::lround(note->key));
        }
    }

    // The synth works with these settings, so they are declared before it and thus destroyed after
    // it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{
        nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr,
                                                                         delete_fluid_synth};
    // Points into the vector given to play, which must stay unchanged while it is played.
    std::array<const PlayedNote*, kChannels> sounding_{};
    bool isSung_ = false;
};

}  // namespace

std::optional<Stereo> record(const Score& score, const std::string& soundfont) {
    Stereo mix;
    for (const Instrument& instrument : kInstruments) {
        const std::vector<PlayedNote> notes = perform(score, instrument);
        if (notes.empty()) continue;
        Sampler sampler;
        if (!sampler.load(soundfont, instrument)) return std::nullopt;
        const Wave track = sampler.play(notes);
        // Levels are measured, because a soundfont's instruments are not equally loud.
        const double gain = gainOf(instrument.loudness - loudnessOf(track));
        // One gain that is not finite would spoil the whole mix, so the recording fails instead.
        if (!std::isfinite(gain)) return std::nullopt;
        place(mix, track, instrument.side, gain);
    }
    mix = inHall(std::move(mix), 1.9, 0.2);
    // The hall has died away long before the room that was left for it is used up.
    for (Wave& ear : mix) ear.resize(ear.size() - samplesIn(kRingingOut));
    return mix;
}

}  // namespace sancak::sound
