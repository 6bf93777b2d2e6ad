// Holds the baked sounds against what the game asks for, as the game's own mixer decodes them.
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <span>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/mixer.h"
#include "support/test_engine.h"

namespace sancak {
namespace {

constexpr double kSamplesPerSecond = 2 * 44100;
constexpr int kFullScale = 32768;

struct Takes {
    std::string stem;
    int count = 0;  // none for a file without a number
};

// clang-format off
const std::vector<Takes> kEffects{
    {"sword", 6}, {"arrowfire", 3}, {"catapultfire"}, {"catapulthit"}, {"cannonfire"}, {"top"},
    {"gallop", 2}, {"gallopall"}, {"horsesingleloop"}, {"horsegalloploop"}, {"horse", 2},
    {"coin"}, {"coin2"}, {"steathe"}, {"boo"}, {"enterbattle"}, {"sehadet", 6}, {"geber", 4},
    {"bizanssec", 3}, {"bizansyuru", 2}, {"bizansatak", 3},
    {"varnelsec", 7}, {"varnelyuru", 4}, {"varnelhucum", 7},
    {"dorviksec", 9}, {"dorvikyuru", 8}, {"dorvikhucum", 11},
    {"kelsarsec", 8}, {"kelsaryuru", 6}, {"kelsarhucum", 6},
    {"select", 3}, {"move", 3}, {"attack", 2}};
// clang-format on

// The power of each twentieth of a second, in decibels below full scale.
std::vector<double> momentsOf(std::span<const Sint16> samples) {
    constexpr std::size_t kMoment = kSamplesPerSecond / 20;
    std::vector<double> moments;
    for (std::size_t start = 0; start + kMoment <= samples.size(); start += kMoment) {
        double power = 0;
        for (const Sint16 sample : samples.subspan(start, kMoment)) power += sample * sample;
        moments.push_back(10 * std::log10(power / kMoment / kFullScale / kFullScale + 1e-12));
    }
    return moments;
}

int peakOf(std::span<const Sint16> samples) {
    int peak = 0;
    for (const Sint16 sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class BakedSound : public testing::Test {
protected:
    // Decoding needs the device open.
    BakedSound() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer_.preloadEffect("sounds/boo.mp3");
    }

    void TearDown() override { EXPECT_THAT(log_.lines(), testing::IsEmpty()); }

    // Checks what holds for every sound: it is heard, leaves headroom, and has no click at its
    // ends.
    static std::vector<Sint16> decodeAndCheck(const std::string& file) {
        const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(assetPath(file)->c_str()));
        if (!chunk) return {};
        const std::span samples(reinterpret_cast<Sint16*>(chunk->abuf), chunk->alen / 2);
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
    for (const auto& [stem, count] : kEffects) {
        for (int take = std::min(count, 1); take <= count; ++take) {
            const std::string file = "sounds/" + stem + (take ? std::to_string(take) : "") + ".mp3";
            SCOPED_TRACE(file);
            mixer_.preloadEffect(file);
            const std::vector<Sint16> samples = decodeAndCheck(file);
            const auto onset = std::ranges::find_if(
                samples, [](Sint16 sample) { return std::abs(sample) > kFullScale / 200; });
            EXPECT_LT((onset - samples.begin()) / kSamplesPerSecond, 0.03);
            EXPECT_LT(samples.size() / kSamplesPerSecond, 3);
            EXPECT_TRUE(heard.insert(samples).second);
        }
    }
}

TEST_F(BakedSound, MusicAndAmbiencePlayForAsLongAsTheGameCountsOn) {
    struct Background {
        const char* file;
        double shortest = 60;
        double longest = 120;
    };
    for (const auto& [file, shortest, longest] :
         {Background{"music/dorvikmenu2.mp3"}, Background{"music/dorvikmenu3.mp3"},
          Background{"music/dorvikaction1.mp3"}, Background{"music/dorvikaction2.mp3"},
          Background{"music/cihadezani.mp3"}, Background{"sounds/rain.mp3", 15, 30},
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
        ASSERT_GT(once.size(), 2 * second);
        std::vector<Sint16> seam(once.end() - second, once.end());
        seam.insert(seam.end(), once.begin(), once.begin() + second);
        std::vector<double> moments = momentsOf(once);
        std::ranges::nth_element(moments, moments.begin() + moments.size() / 10);
        EXPECT_GT(std::ranges::min(momentsOf(seam)), moments[moments.size() / 10] - 4);
    }
}

}  // namespace
}  // namespace sancak
