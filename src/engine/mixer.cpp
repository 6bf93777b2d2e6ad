/*
 * Plays effects and one music track at a time through SDL_mixer, and stays silent if no device can
 * be opened. Loading and playing go through open(), which makes the Device on first use; stopping,
 * pausing and resuming only look at device_, so they do not open one. The Device keeps loaded
 * effects for its whole life, but just the latest music.
 */
#include "engine/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/log.h"

namespace sancak {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kEveryChannel = -1;
// Headroom, and a limit on one sound piling up on itself, keep a large battle from distorting.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;
constexpr int kMostAlike = 2;

// Mix_GetChunk can still name the last effect of a channel that has finished, so Mix_Playing is
// asked first.
int timesPlaying(const Mix_Chunk* effect) {
    int count = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == effect) ++count;
    }
    return count;
}

}  // namespace

class Mixer::Device {
public:
    Device() {
        Mix_AllocateChannels(kChannels);
        Mix_Volume(kEveryChannel, kEffectVolume);
    }

    ~Device() {
        // Sounds must be freed before SDL_mixer closes, and the members' own destructors would run
        // only after this body.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* effect(std::string_view file) {
        auto known = effects_.find(file);
        if (known == effects_.end()) {
            // A failed load is stored as null too, so later calls do not try the file again.
            known = effects_.emplace(file, Mix_LoadWAV(assetPath(file).value_or("").c_str())).first;
            if (!known->second) reportMissing(file);
        }
        return known->second.get();
    }

    Mix_Music* music(std::string_view file) {
        // Replacing the track frees the one before, and a failed load leaves none.
        music_.reset(Mix_LoadMUS(assetPath(file).value_or("").c_str()));
        if (!music_) reportMissing(file);
        return music_.get();
    }

private:
    void reportMissing(std::string_view file) {
        const auto [name, isNew] = missing_.emplace(file);
        if (isNew) logLine("missing sound: %s", name->c_str());
    }

    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::set<std::string> missing_;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::open() {
    // Only the first call tries to open the device; a failure holds for the life of this Mixer.
    if (!std::exchange(tried_, true)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
            device_ = std::make_unique<Device>();
        } else {
            logLine("no audio device, so the game is silent");
        }
    }
    return device_ != nullptr;
}

void Mixer::preloadEffect(std::string_view file) {
    if (open()) device_->effect(file);
}

void Mixer::playEffect(std::string_view file) {
    Mix_Chunk* effect = open() ? device_->effect(file) : nullptr;
    // With two copies sounding, a third is dropped; so is an effect that finds all 24 channels
    // busy.
    if (effect != nullptr && timesPlaying(effect) < kMostAlike) {
        Mix_PlayChannel(kEveryChannel, effect, 0);
    }
}

void Mixer::stopEffects() {
    if (device_) Mix_HaltChannel(kEveryChannel);
}

void Mixer::playMusic(std::string_view file, bool loop) {
    if (Mix_Music* music = open() ? device_->music(file) : nullptr) {
        Mix_PlayMusic(music, loop ? -1 : 1);
    }
}

void Mixer::pauseMusic() {
    if (device_) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
    if (device_) Mix_ResumeMusic();
}

void Mixer::stopMusic() {
    if (device_) Mix_HaltMusic();
}

bool Mixer::isMusicPlaying() const {
    // SDL_mixer counts paused music as playing, hence the second question.
    return device_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

}  // namespace sancak
