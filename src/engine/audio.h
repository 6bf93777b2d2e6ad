// Music and sound effects, by asset name. A file that is missing is logged once and stays silent.
#pragma once

#include <string_view>

namespace sancak {

class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(std::string_view file) = 0;
    virtual void playEffect(std::string_view file) = 0;
    virtual void stopEffects() = 0;

    // Takes the place of the music that plays.
    virtual void playMusic(std::string_view file, bool loop = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    // Paused music does not count.
    virtual bool isMusicPlaying() const = 0;
};

// The running engine's.
Audio& audio();

}  // namespace sancak
