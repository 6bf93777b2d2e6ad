/*
 * Reads a written score into passages that are ready to be performed. ScoreReader takes one line
 * at a time by its keyword; readBars splits the music into signs with their times, and notesOf
 * turns signs into notes. What a line sets holds for the lines after it, so the bar length must
 * come before the phrases and rhythms, and a passage needs its phrase and a tempo above it.
 * Score::keyOf later gives each pitch its key.
 */
#include "bake/sound/music/score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/sound/lines.h"
#include "bake/sound/music/instruments.h"

namespace sancak::sound {
namespace {

constexpr int kCommasPerOctave = 53;
constexpr int kDegrees = 7;
constexpr int kAccidental = 4;
constexpr std::string_view kMarks = "',b+";
constexpr std::string_view kStrokes = "DTk";

const std::map<std::string, double> kForces{
    {"p", 0.55}, {"mp", 0.66}, {"mf", 0.77}, {"f", 0.88}, {"ff", 1}};

// A note, a stroke, a hold or a rest, with its marks.
struct Sign {
    double start;
    double length;
    std::string text;
};

struct Bars {
    std::vector<Sign> signs;
    std::vector<Sign> grounds;
    // Starts at one because "|" stands between bars: a line without it is a single bar.
    int count = 1;
};

// Every word is one eighth, shared evenly by the signs in it. Nothing when a bar does not add up.
std::optional<Bars> readBars(std::istream& words, int eighthsPerBar) {
    Bars bars;
    double eighth = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // With 8 eighths to the bar, the first "|" must come at 8 and the second at 16, and
            // the check after the loop then expects the end at 24.
            if (eighth != bars.count++ * eighthsPerBar) return std::nullopt;
        } else if (word.starts_with('[') && word.ends_with(']')) {
            // A hold takes up no time among the words. Its length of 0 is filled in by readPhrase.
            bars.grounds.push_back({eighth, 0, word.substr(1, word.size() - 2)});
        } else {
            std::vector<std::string> texts;
            for (const char letter : word) {
                // Marks stay with the sign before them: "1b2'" gives "1b" and "2'", half an eighth
                // each.
                if (texts.empty() || kMarks.find(letter) == kMarks.npos) texts.emplace_back();
                texts.back() += letter;
            }
            const double share = 1.0 / texts.size();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                bars.signs.push_back({eighth + i * share, share, texts[i]});
            }
            ++eighth;
        }
    }
    if (eighth != bars.count * eighthsPerBar) return std::nullopt;
    return bars;
}

std::optional<std::vector<Note>> notesOf(const std::vector<Sign>& signs) {
    std::vector<Note> notes;
    for (const auto& [start, length, text] : signs) {
        const auto marks = [&text = text](char mark) {
            return static_cast<int>(std::ranges::count(text, mark));
        };
        // A "-" with no note before it is not caught here and ends in the refusal below.
        if (text == "-" && !notes.empty()) {
            notes.back().length += length;
        } else if (text[0] >= '1' && text[0] <= '7') {
            // "3'b" becomes degree 2 + 7 = 9 with -4 commas.
            notes.push_back({start,
                             length,
                             {.degree = text[0] - '1' + kDegrees * (marks('\'') - marks(',')),
                              .commas = kAccidental * (marks('+') - marks('b'))}});
        } else if (text != ".") {
            return std::nullopt;
        }
    }
    return notes;
}

class ScoreReader {
public:
    std::string read(const std::string& keyword, std::istream& words) {
        if (keyword == "phrase") return readPhrase(words);
        if (keyword == "rhythm") return readRhythm(words);
        if (keyword == "play") return readPassage(words);
        if (keyword == "tonic") {
            words >> score.tonic;
        } else if (keyword == "makam") {
            for (int& commas : score.makam) words >> commas;
        } else if (keyword == "bar") {
            words >> score.eighthsPerBar;
        } else if (keyword == "tempo") {
            words >> tempo_;
        } else {
            return "unknown keyword " + keyword;
        }
        return words ? "" : "a number is missing";
    }

    Score score;

private:
    std::string readPhrase(std::istream& words) {
        std::string name;
        words >> name;
        const std::optional<Bars> bars = readBars(words, score.eighthsPerBar);
        if (!bars) return "a bar is too long or too short";
        auto melody = notesOf(bars->signs);
        auto ground = notesOf(bars->grounds);
        if (!melody || !ground) return "not a note";
        // Every ground begins at 0, on the tonic if nothing is written there. The bass counts on
        // this when it looks up the hold under a stroke.
        if (ground->empty() || ground->front().start > 0) ground->insert(ground->begin(), Note{});
        double end = bars->count * score.eighthsPerBar;
        // Goes backwards, so that each hold lasts until the next one or the end of the phrase. In
        // 16 eighths with holds at 0 and 12, the second gets 4 and then the first gets 12.
        for (auto note = ground->rbegin(); note != ground->rend(); end = note++->start) {
            note->length = end - note->start;
        }
        phrases_[name] = {*melody, *ground, bars->count};
        return "";
    }

    std::string readRhythm(std::istream& words) {
        const std::optional<Bars> bars = readBars(words, score.eighthsPerBar);
        if (!bars || bars->count != std::ssize(rhythm_)) return "a rhythm is two full bars";
        rhythm_ = {};
        for (const Sign& sign : bars->signs) {
            if (sign.text == ".") continue;
            if (kStrokes.find(sign.text) == kStrokes.npos) return "not a stroke: " + sign.text;
            // With 8 eighths to the bar, a stroke at 11 goes into the second bar at 3.
            rhythm_[sign.start >= score.eighthsPerBar].push_back(
                {std::fmod(sign.start, score.eighthsPerBar), sign.text[0]});
        }
        return "";
    }

    std::string readPassage(std::istream& words) {
        std::string name;
        std::string force;
        words >> name >> force;
        // Must come before phrases_[name] below, which would quietly make an empty phrase for an
        // unknown name.
        if (!phrases_.contains(name)) return "unknown phrase " + name;
        if (!kForces.contains(force)) return "unknown force " + force;
        if (tempo_ <= 0) return "no tempo is set";
        // The passage takes copies, so a later tempo, rhythm or phrase of the same name leaves it
        // as it is.
        Passage passage{.phrase = phrases_[name],
                        .rhythm = rhythm_,
                        .tempo = tempo_,
                        .force = kForces.at(force)};
        for (std::string word; words >> word;) {
            if (word == "ornate") {
                passage.ornate = true;
            } else if (word == "slowing") {
                passage.slowing = true;
            } else if (const auto player = std::ranges::find(kInstruments, word, &Instrument::name);
                       player != kInstruments.end()) {
                // Points into kInstruments itself, because Player looks for its instrument by
                // address.
                passage.players.push_back(&*player);
            } else {
                return "unknown instrument " + word;
            }
        }
        score.passages.push_back(std::move(passage));
        return "";
    }

    std::map<std::string, Phrase> phrases_;
    Rhythm rhythm_;
    double tempo_ = 0;
};

}  // namespace

double Score::keyOf(Pitch pitch) const {
    // Plain division would put degree -2 in octave 0 and look for makam[-2]. Rounding down gives
    // octave -1 and index 5. With the tonic at 62 and 40 commas at that index, the key is 62 + 12
    // * (-1 + 40 / 53), about 59.06.
    const int octave = static_cast<int>(std::floor(1.0 * pitch.degree / kDegrees));
    const int commas = makam[pitch.degree - octave * kDegrees] + pitch.commas;
    return tonic + 12 * (octave + 1.0 * commas / kCommasPerOctave);
}

std::optional<Score> readScore(const std::string& path) {
    ScoreReader reader;
    if (!readLines(path, std::bind_front(&ScoreReader::read, &reader))) return std::nullopt;
    // A score without a passage has nothing to play and counts as unreadable.
    if (reader.score.passages.empty()) return std::nullopt;
    return std::move(reader.score);
}

}  // namespace sancak::sound
