/*
 * Turns the video callbacks into log lines and two shared `TheGame` flags: one set from start to
 * finish, one left behind by a finished gold video.
 */
#include "core/rewarded_video.h"

#include "core/the_game.h"
#include "engine/log.h"

namespace sancak {

void RewardedVideoListener::onVideoChange(const VideoInfo& /*video*/) {
    logLine("onVideoChange");
}

void RewardedVideoListener::onVideoReward(const VideoInfo& /*video*/) {
    logLine("onVideoReward");
}

void RewardedVideoListener::onVideoStarted(const VideoInfo& video) {
    TheGame::userIsWatchingVideo = true;
    logLine("onVideoStarted");
    logLine("video started: %s", video.zoneName.c_str());
}

void RewardedVideoListener::onVideoFinished(const VideoInfo& video) {
    TheGame::userIsWatchingVideo = false;
    logLine("onVideoFinished");
    logLine("video finished: %s", video.zoneName.c_str());
    // A flag, not a count: two gold videos finished before it is cleared leave one mark.
    if (video.zoneName == kGoldVideoZone) TheGame::isThereAGoldWatchPoint = true;
}

}  // namespace sancak
