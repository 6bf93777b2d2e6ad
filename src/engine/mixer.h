// Audio on the machine's sound device. The device is opened when first needed; without one,
// everything here does nothing.
#pragma once

#include <memory>

#include "engine/audio.h"

namespace sancak {

class Mixer : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void preloadEffect(std::string_view file) override;
    void playEffect(std::string_view file) override;
    void stopEffects() override;

    void playMusic(std::string_view file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;

private:
    class Device;

    bool open();

    std::unique_ptr<Device> device_;
    bool tried_ = false;
};

}  // namespace sancak
