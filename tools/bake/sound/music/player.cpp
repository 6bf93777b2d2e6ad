/*
 * Turns a score into the timed notes of one instrument. It goes through the passages in order, and
 * the instrument's style picks the method that makes notes of the melody, the ground or the
 * rhythm. Those methods count in eighths from the start of the phrase; play and beat turn the
 * eighths into seconds through timeOf, which rests on the current passage and on the moment it
 * began. Chance comes from one Dice made with the instrument's name, and the notes are sorted by
 * start at the very end.
 */
#include "bake/sound/music/player.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/music/instruments.h"
#include "bake/sound/wave.h"

namespace sancak::sound {
namespace {

// Seconds before the first passage, which leave room for a first note that chance puts a little
// early.
constexpr double kLeadIn = 0.05;
constexpr double kGrace = 0.065;

class Player {
public:
    Player(const Score& score, const Instrument& instrument)
        : score_(score), instrument_(instrument), dice_(instrument.name) {}

    std::vector<PlayedNote> perform() {
        for (const Passage& passage : score_.passages) {
            passage_ = &passage;
            // Players are matched by address, so instrument_ must be the very element of
            // kInstruments that the score points to, not a copy.
            if (std::ranges::count(passage.players, &instrument_) > 0) playPassage();
            // The clock moves on even when this instrument is silent, which keeps the players
            // together. timeOf still needs the passage that has just ended, so passage_ must not
            // change before this.
            began_ = timeOf(eighths());
        }
        // Chance can put a note ahead of the one before it, and the sampler starts notes in the
        // order of the list.
        std::ranges::stable_sort(played_, {}, &PlayedNote::start);
        return std::move(played_);
    }

private:
    void playPassage() {
        const Phrase& phrase = passage_->phrase;
        switch (instrument_.style) {
        case Style::Sung:
            for (const Note& note : phrase.melody) sing(note);
            break;
        case Style::Plain:
            for (const Note& note : phrase.melody) play(note, 1, 0.93);
            break;
        case Style::Plucked:
            for (const Note& note : phrase.melody) pluck(note);
            break;
        case Style::Drone:
            for (const Note& note : phrase.ground) hold(note);
            break;
        case Style::Bass:
            for (const Stroke& stroke : strokes()) walk(stroke);
            break;
        case Style::Drum:
            for (const Stroke& stroke : strokes()) beat(stroke);
            break;
        }
    }

    double eighths() const { return passage_->phrase.bars * score_.eighthsPerBar; }

    double timeOf(double eighth) const {
        // The delay grows with the square of the time: 32 eighths at tempo 120 take 16 s, or 20.8
        // s when slowing, with the middle reached at 9.2 s instead of 8 s.
        const double drag = passage_->slowing ? 0.3 * eighth / eighths() : 0;
        return began_ + eighth * (1 + drag) * 60 / passage_->tempo;
    }

    double lengthOf(const Note& note) const {
        return timeOf(note.start + note.length) - timeOf(note.start);
    }

    // A phrase swells towards its middle, and leans on the first beat of each bar.
    double forceAt(double eighth) {
        const double arch = 0.92 + 0.08 * std::sin(kPi * eighth / eighths());
        const double beat = std::fmod(eighth, score_.eighthsPerBar) == 0 ? 1 : 0.94;
        return passage_->force * arch * beat * dice_.around(0.97, 0.03);
    }

    double keyOf(Pitch pitch) const { return score_.keyOf(pitch) + 12 * instrument_.octave; }

    // The next pitch of the makam, in the form in which the melody has it nearby.
    Pitch neighbour(const Note& note, int step) const {
        Pitch pitch{.degree = note.pitch.degree + step};
        // Only notes less than a bar away count, and of two equally near the first in the melody
        // wins. When none has this degree, the pitch stays the makam's own.
        double nearest = score_.eighthsPerBar;
        for (const Note& other : passage_->phrase.melody) {
            const double distance = std::abs(other.start - note.start);
            if (other.pitch.degree != pitch.degree || distance >= nearest) continue;
            nearest = distance;
            pitch = other.pitch;
        }
        return pitch;
    }

    bool feelsLike(double plainly) { return dice_.chance(plainly * (passage_->ornate ? 2.5 : 1)); }

    void play(const Note& note, double weight = 1, double held = 1) {
        played_.push_back({.start = timeOf(note.start) + dice_.around(0, 0.007),
                           .length = lengthOf(note) * held,
                           .key = keyOf(note.pitch),
                           .force = forceAt(note.start) * weight});
    }

    // A long note is slid into or opened with a flick to the note above; a middling one may end
    // with that flick.
    void sing(const Note& note) {
        // The flick is fixed in seconds, so here it becomes eighths: at tempo 120 an eighth takes
        // 0.5 s and the flick 0.13 eighths.
        const double grace = note.length * kGrace / lengthOf(note);
        const bool isLong = lengthOf(note) > 7 * kGrace;
        if (isLong && feelsLike(0.2)) {
            play({note.start, grace * 1.3, note.pitch});
            play({note.start + grace * 1.3, grace, neighbour(note, 1)}, 0.85);
            play({note.start + grace * 2.3, note.length - grace * 2.3, note.pitch}, 0.96);
        } else if (!isLong && lengthOf(note) > 3 * kGrace && feelsLike(0.1)) {
            play({note.start, note.length - grace, note.pitch});
            play({note.start + note.length - grace, grace, neighbour(note, 1)}, 0.8);
        } else {
            play(note, 1, 0.97);
            // play has just added this note, so back() is the one to slide. Below zero means that
            // it is reached from underneath.
            if (isLong && feelsLike(0.35)) played_.back().slide = -dice_.between(0.5, 1);
        }
    }

    // A string cannot hold a note, so it trembles on it or marks the time until the next.
    void pluck(const Note& note) {
        const bool isLast =
            passage_ == &score_.passages.back() && &note == &passage_->phrase.melody.back();
        if (note.length < 2 || isLast) {
            play(note, 1, 1.1);
        } else if (feelsLike(0.22)) {
            // Strokes are about 0.09 s apart, but at least two to the eighth: at tempo 120, 0.5 /
            // 0.09 rounds to 6. A note of two eighths then gets 11 strokes, as the loop leaves the
            // last place empty, and its half stroke of margin keeps rounding errors from adding a
            // twelfth.
            const double stroke =
                1 / std::max(2.0, std::round(lengthOf(note) / note.length / 0.09));
            for (double at = 0; at < note.length - stroke * 1.5; at += stroke) {
                play({note.start + at, stroke, note.pitch},
                     at == 0 ? 1 : dice_.between(0.62, 0.74));
            }
        } else if (note.length >= 4) {
            play({note.start, 2, note.pitch});
            // The octave below. The degree may fall under zero, which Score::keyOf allows for.
            play({note.start + 2, 1, {note.pitch.degree - 7, note.pitch.commas}}, 0.75);
            play({note.start + 3, 0.5, neighbour(note, -1)}, 0.7);
            play({note.start + 3.5, note.length - 3.5, note.pitch}, 0.8);
        } else {
            play({note.start, note.length - 1, note.pitch});
            play({note.start + note.length - 1, 1, note.pitch}, 0.72);
        }
    }

    // The upper degrees are taken below the tonic, so that the ground stays low.
    static Pitch lowered(Pitch pitch) {
        // Degree 5 becomes -2 and 6 becomes -1, while 4 stays.
        return {pitch.degree > 4 ? pitch.degree - 7 : pitch.degree, pitch.commas};
    }

    void hold(const Note& note) {
        const Pitch root = lowered(note.pitch);
        play({note.start, note.length, root}, 1, 0.99);
        play({note.start, note.length, {root.degree + 7, root.commas}}, 0.8, 0.99);
    }

    // The last bar of the piece has a single stroke.
    std::vector<Stroke> strokes() const {
        std::vector<Stroke> all;
        for (int bar = 0; bar < passage_->phrase.bars; ++bar) {
            const double start = bar * score_.eighthsPerBar;
            const bool closes = bar + 1 == passage_->phrase.bars;
            if (closes && passage_ == &score_.passages.back()) {
                all.push_back({start, 'D'});
                break;
            }
            for (const Stroke& stroke : passage_->rhythm[closes]) {
                all.push_back({start + stroke.start, stroke.kind});
            }
        }
        return all;
    }

    void walk(const Stroke& stroke) {
        // The bass leaves out the light strokes and those that fall between eighths, such as one
        // at 1.5.
        if (stroke.kind == 'k' || stroke.start != std::floor(stroke.start)) return;
        const auto& ground = passage_->phrase.ground;
        // The search finds the first hold that begins after the stroke, so the one before it is
        // sounding. There is always one before it, because readPhrase makes every ground begin at
        // 0.
        Pitch pitch =
            lowered(std::ranges::upper_bound(ground, stroke.start, {}, &Note::start)[-1].pitch);
        const bool isHeavy = stroke.kind == 'D';
        if (!isHeavy) pitch.degree += 7;
        play({stroke.start, isHeavy ? 1.8 : 0.8, pitch}, isHeavy ? 1 : 0.7);
    }

    void beat(const Stroke& stroke) {
        constexpr std::array kWeights{1.0, 0.8, 0.58};
        constexpr double kRingsFor = 2;
        // The place in "DTk" serves as the index for both the keys and the weights. A key of 0
        // means that this instrument leaves the stroke out.
        const std::size_t kind = std::string_view("DTk").find(stroke.kind);
        if (instrument_.keys[kind] == 0) return;
        played_.push_back({.start = timeOf(stroke.start) + dice_.around(0, 0.004),
                           .length = kRingsFor,
                           .key = static_cast<double>(instrument_.keys[kind]),
                           .force = forceAt(stroke.start) * kWeights[kind]});
    }

    const Score& score_;
    const Instrument& instrument_;
    Dice dice_;
    const Passage* passage_ = nullptr;
    double began_ = kLeadIn;
    std::vector<PlayedNote> played_;
};

}  // namespace

std::vector<PlayedNote> perform(const Score& score, const Instrument& instrument) {
    return Player(score, instrument).perform();
}

}  // namespace sancak::sound
