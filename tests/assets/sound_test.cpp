// Holds the baked sounds against what the game asks for, as the game's own mixer decodes them.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <span>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/mixer.h"
#include "support/test_engine.h"

namespace sancak {
namespace {

// Counts the samples of both channels, which lie interleaved, so 264600 samples last 3 seconds. As
// a double it also keeps divisions by it from being cut to whole seconds.
constexpr double kSamplesPerSecond = 2 * 44100;
constexpr int kFullScale = 32768;

struct Takes {
    std::string stem;
    int count = 0;  // none for a file without a number
};

// clang-format off
const std::vector<Takes> kNoises{
    {"sword", 6}, {"arrowfire", 3}, {"catapultfire"}, {"catapulthit"}, {"cannonfire"}, {"top"},
    {"gallop", 2}, {"gallopall"}, {"horsesingleloop"}, {"horsegalloploop"}, {"horse", 2},
    {"coin"}, {"coin2"}, {"steathe"}, {"boo"}, {"enterbattle"}};
const std::vector<Takes> kCalls{
    {"sehadet", 6}, {"geber", 4},
    {"bizanssec", 3}, {"bizansyuru", 2}, {"bizansatak", 3},
    {"varnelsec", 7}, {"varnelyuru", 4}, {"varnelhucum", 7},
    {"dorviksec", 9}, {"dorvikyuru", 8}, {"dorvikhucum", 11},
    {"kelsarsec", 8}, {"kelsaryuru", 6}, {"kelsarhucum", 6},
    {"select", 3}, {"move", 3}, {"attack", 2}};
const char* const kMusic[]{"music/dorvikmenu2.mp3", "music/dorvikmenu3.mp3",
                           "music/dorvikaction1.mp3", "music/dorvikaction2.mp3",
                           "music/cihadezani.mp3"};
// clang-format on

std::vector<std::string> filesOf(const Takes& takes) {
    // A count of 6 for "sword" gives sounds/sword1.mp3 to sounds/sword6.mp3, while "coin" without
    // a count gives sounds/coin.mp3.
    if (takes.count == 0) return {"sounds/" + takes.stem + ".mp3"};
    std::vector<std::string> files;
    for (int take = 1; take <= takes.count; ++take)
        files.push_back("sounds/" + takes.stem + std::to_string(take) + ".mp3");
    return files;
}

std::vector<std::string> filesOf(const std::vector<Takes>& sounds) {
    std::vector<std::string> files;
    for (const Takes& takes : sounds) std::ranges::copy(filesOf(takes), std::back_inserter(files));
    return files;
}

// The power of each twentieth of a second, in decibels below full scale.
std::vector<double> momentsOf(std::span<const Sint16> samples) {
    // That is 88200 / 20 = 4410 samples. A remainder shorter than this at the end is left out, and
    // a sound shorter than this has no moments at all.
    constexpr std::size_t kMoment = kSamplesPerSecond / 20;
    std::vector<double> moments;
    for (std::size_t start = 0; start + kMoment <= samples.size(); start += kMoment) {
        double power = 0;
        for (const Sint16 sample : samples.subspan(start, kMoment)) power += sample * sample;
        // The tiny addend keeps the logarithm away from zero: pure silence comes out as -120
        // decibels instead of minus infinity.
        moments.push_back(10 * std::log10(power / kMoment / kFullScale / kFullScale + 1e-12));
    }
    return moments;
}

// As loud as the moments in which something is heard, in decibels below full scale.
double loudnessOf(std::span<const Sint16> samples) {
    // Needs at least one whole moment, since an empty list has no maximum.
    std::vector<double> moments = momentsOf(samples);
    const double loudest = std::ranges::max(moments);
    // Pauses would otherwise pull the mean down. If the loudest moment is at -10, one at -49 stays
    // and one at -51 goes.
    std::erase_if(moments, [&](double moment) { return moment < loudest - 40; });
    double power = 0;
    // Decibels cannot be averaged as they are, so they are turned back into power first: -10 and
    // -20 give a mean power of 0.055, which is about -12.6 and not -15.
    for (const double moment : moments) power += std::pow(10, moment / 10);
    return 10 * std::log10(power / moments.size());
}

double decibelsOf(int volume) {
    // The factor is 20 and not 10 because a volume scales the amplitude, whose square is the
    // power. Half the volume is about -6 decibels.
    return 20 * std::log10(static_cast<double>(volume) / MIX_MAX_VOLUME);
}

int peakOf(std::span<const Sint16> samples) {
    int peak = 0;
    // The sample is widened to int before its sign is dropped, so even -32768 has a proper
    // absolute value.
    for (const Sint16 sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class BakedSound : public testing::Test {
protected:
    // Decoding needs the device open.
    BakedSound() {
        // The dummy driver needs no sound hardware, but SDL reads the variable when it opens the
        // device, so it must be set before the effect is loaded.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer_.preloadEffect("sounds/boo.mp3");
    }

    // Runs after each test here, so a complaint from the mixer fails a test whose own expectations
    // all held.
    void TearDown() override { EXPECT_THAT(log_.lines(), testing::IsEmpty()); }

    // Checks what holds for every sound: it is heard, leaves headroom, and has no click at its
    // ends.
    static std::vector<Sint16> decodeAndCheck(const std::string& file) {
        // SDL_mixer converts a chunk to the format of the open device, and the handle frees it on
        // return, which is why the samples are copied out.
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(assetPath(file)->c_str()));
        if (!chunk) return {};
        // The length is in bytes and a sample takes two of them.
        const std::span samples(reinterpret_cast<Sint16*>(chunk->abuf), chunk->alen / 2);
        // In numbers, the peak must lie above 1638 and below 24576, and the first and last eight
        // samples, four for each ear, must stay under 327.
        EXPECT_GT(peakOf(samples), kFullScale / 20);
        EXPECT_LT(peakOf(samples), kFullScale * 3 / 4);
        EXPECT_LT(peakOf(samples.first(8)), kFullScale / 100);
        EXPECT_LT(peakOf(samples.last(8)), kFullScale / 100);
        return {samples.begin(), samples.end()};
    }

    TestEngine engine_;
    LogCapture log_;
    Mixer mixer_;
};

TEST_F(BakedSound, EveryEffectIsShortStartsAtOnceAndIsLikeNoOther) {
    std::set<std::vector<Sint16>> heard;
    for (const std::vector<Takes>& sounds : {kNoises, kCalls}) {
        for (const std::string& file : filesOf(sounds)) {
            SCOPED_TRACE(file);
            // Goes through the game's own mixer so that anything it complains of reaches the log;
            // the samples are decoded separately below.
            mixer_.preloadEffect(file);
            const std::vector<Sint16> samples = decodeAndCheck(file);
            // Finds the first sample beyond 163 in either direction. It may come no later than
            // 0.03 seconds in, which is 2646 samples.
            const auto onset = std::ranges::find_if(
                samples, [](Sint16 sample) { return std::abs(sample) > kFullScale / 200; });
            EXPECT_LT((onset - samples.begin()) / kSamplesPerSecond, 0.03);
            EXPECT_LT(samples.size() / kSamplesPerSecond, 3);
            // The set compares whole sounds, so one recording baked under two names is refused at
            // its second insertion.
            EXPECT_TRUE(heard.insert(samples).second);
        }
    }
}

TEST_F(BakedSound, MusicAndAmbiencePlayForAsLongAsTheGameCountsOn) {
    struct Background {
        const char* file;
        // These limits are in seconds and suit the music; the ambient sounds below bring their
        // own.
        double shortest = 60;
        double longest = 120;
    };
    for (const auto& [file, shortest, longest] :
         {Background{kMusic[0]}, Background{kMusic[1]}, Background{kMusic[2]},
          Background{kMusic[3]}, Background{kMusic[4]}, Background{"sounds/rain.mp3", 15, 30},
          Background{"sounds/birds.mp3", 15, 30}, Background{"sounds/night.mp3", 15, 30},
          Background{"sounds/river.mp3", 5, 7}}) {
        SCOPED_TRACE(file);
        mixer_.playMusic(file, false);
        EXPECT_TRUE(mixer_.isMusicPlaying());
        mixer_.stopMusic();
        const double length = decodeAndCheck(file).size() / kSamplesPerSecond;
        EXPECT_GT(length, shortest);
        EXPECT_LT(length, longest);
    }
}

// With music off the game plays these over and over; the seam must sound like the rest.
TEST_F(BakedSound, WeatherAndWildLifeRunOnFromTheirEndIntoTheirBeginning) {
    for (const char* file : {"sounds/rain.mp3", "sounds/birds.mp3", "sounds/night.mp3"}) {
        SCOPED_TRACE(file);
        const std::vector<Sint16> once = decodeAndCheck(file);
        const std::size_t second = kSamplesPerSecond;
        // With more than two seconds, the last second and the first do not overlap.
        ASSERT_GT(once.size(), 2 * second);
        // Lays the last second before the first, as a repeat would play them, which makes forty
        // moments to look at.
        std::vector<Sint16> seam(once.end() - second, once.end());
        seam.insert(seam.end(), once.begin(), once.begin() + second);
        std::vector<double> moments = momentsOf(once);
        // Puts the moment that a tenth of the others do not exceed in its sorted place. In 15
        // seconds there are 300 moments, so it is number 30 counted from zero. No moment of the
        // seam may lie 4 decibels or more below it.
        std::ranges::nth_element(moments, moments.begin() + moments.size() / 10);
        EXPECT_GT(std::ranges::min(momentsOf(seam)), moments[moments.size() / 10] - 4);
    }
}

TEST_F(BakedSound, MusicLiesBelowTheVoicesAsTheGamePlaysThem) {
    std::vector<double> calls;
    for (const std::string& file : filesOf(kCalls)) {
        // Volumes multiply, so their decibels add. Passing -1 as the volume only asks for the
        // present one and changes nothing.
        calls.push_back(loudnessOf(decodeAndCheck(file)) + decibelsOf(Mix_Volume(-1, -1)));
    }
    // Only the middle element is sure to be in its place afterwards, number 46 of the 92 calls, so
    // the quietest must still be searched for.
    std::ranges::nth_element(calls, calls.begin() + calls.size() / 2);
    for (const char* file : kMusic) {
        SCOPED_TRACE(file);
        const double music = loudnessOf(decodeAndCheck(file)) + decibelsOf(Mix_VolumeMusic(-1));
        EXPECT_LT(music, std::ranges::min(calls));
        EXPECT_LT(music, calls[calls.size() / 2] - 3);
    }
}

// A minute and a half of the fiercest fight: every sound that the battle lets play, as often as it
// lets it, at uneven times, over the battle music, added up as the mixer does.
TEST_F(BakedSound, ALargeBattleDoesNotDistort) {
    struct Sound {
        std::vector<std::string> takes;
        double every;
    };
    const std::vector<Sound> kBattle{
        {filesOf({"sword", 6}), 0.4},
        {filesOf({"arrowfire", 3}), 0.4},
        {{"sounds/catapultfire.mp3"}, 0.4},
        {{"sounds/catapulthit.mp3"}, 0.2},  // for stones and cannon balls both
        {{"sounds/cannonfire.mp3"}, 0.4},
        {{"sounds/top.mp3"}, 2.5},
        {{"sounds/horsegalloploop.mp3"}, 1.5},
        {filesOf({"sehadet", 6}), 0.5},
        {filesOf({"dorvikhucum", 11}), 2},
    };
    constexpr double kLength = 90;
    constexpr int kChannels = 24;
    constexpr int kMostAlike = 2;
    const int effectVolume = Mix_Volume(-1, -1);
    const std::vector<Sint16> music = decodeAndCheck("music/dorvikaction2.mp3");
    // The samples are ints so that a sum beyond 16 bits is kept and can be measured. The music
    // must last at least the 90 seconds that are copied.
    std::vector<int> mix(music.begin(),
                         music.begin() + static_cast<std::ptrdiff_t>(kLength * kSamplesPerSecond));
    for (int& sample : mix) sample = sample * Mix_VolumeMusic(-1) / MIX_MAX_VOLUME;

    struct Start {
        std::size_t at;
        const std::string* file;
    };
    // The seed is fixed, so every run fights the same battle.
    std::minstd_rand dice(1);
    std::vector<Start> starts;
    for (const auto& [takes, every] : kBattle) {
        for (double slot = 0; slot < kLength; slot += every) {
            // Each slot gets one start somewhere within it: with one every 0.4 seconds, the slot
            // at 0.8 and a draw of 250 give 0.9 seconds.
            const double at = slot + every * (dice() % 1000) / 1000.0;
            // Clearing the lowest bit makes the index even, so 79381 becomes 79380. On an odd
            // index the left channel would be added to the right.
            starts.push_back({static_cast<std::size_t>(at * kSamplesPerSecond) & ~std::size_t{1},
                              &takes[dice() % takes.size()]});
        }
    }
    // The channels below are filled and freed in order of time, and the starts were made sound by
    // sound.
    std::ranges::sort(starts, {}, &Start::at);

    // The mixer's channels, each holding the sample at which its sound ends.
    std::vector<Start> playing;
    std::map<std::string, std::vector<Sint16>> decoded;
    for (const Start& start : starts) {
        std::erase_if(playing, [&](const Start& sound) { return sound.at <= start.at; });
        // A sound that finds no free channel, or two of its own file already playing, is dropped
        // and not put off. Files are told apart by address, which works because every start points
        // into the battle's table.
        if (std::ssize(playing) == kChannels ||
            std::ranges::count(playing, start.file, &Start::file) == kMostAlike) {
            continue;
        }
        if (!decoded.contains(*start.file)) decoded[*start.file] = decodeAndCheck(*start.file);
        const std::vector<Sint16>& sound = decoded[*start.file];
        // A sound that outlasts the mix is cut off at its end.
        for (std::size_t i = 0; i < sound.size() && start.at + i < mix.size(); ++i)
            mix[start.at + i] += sound[i] * effectVolume / MIX_MAX_VOLUME;
        playing.push_back({start.at + sound.size(), start.file});
    }
    // The projection only guides the search. What comes back is the sample itself, perhaps
    // negative, so its sign is dropped once more below.
    const int peak = std::ranges::max(mix, {}, [](int sample) { return std::abs(sample); });
    EXPECT_LT(std::abs(peak), kFullScale);
}

}  // namespace
}  // namespace sancak
