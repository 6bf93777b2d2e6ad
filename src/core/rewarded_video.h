// What an advertising service tells the game about a video that is watched for a reward.
// The listener only takes note: the menu pays, so a video that ends in a battle is paid later.
#pragma once

#include <string>

namespace sancak {

inline constexpr const char* kGoldVideoZone = "gold";

struct VideoInfo {
    std::string zoneName;
};

class VideoListener {
public:
    virtual ~VideoListener() = default;

    virtual void onVideoChange(const VideoInfo& video) = 0;
    virtual void onVideoReward(const VideoInfo& video) = 0;
    virtual void onVideoStarted(const VideoInfo& video) = 0;
    virtual void onVideoFinished(const VideoInfo& video) = 0;
};

class RewardedVideoListener : public VideoListener {
public:
    void onVideoChange(const VideoInfo& video) override;
    void onVideoReward(const VideoInfo& video) override;
    void onVideoStarted(const VideoInfo& video) override;
    void onVideoFinished(const VideoInfo& video) override;
};

}  // namespace sancak
