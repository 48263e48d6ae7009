/*
 * Keeps a rewarded video loaded for the social network, asking for a new one after a failed load,
 * a showing or an ad event. Without a video to show, the request goes straight to failAction.
 */
#include "platform/ads/facebook_video_ad.h"

#include "engine/core/log.h"

namespace quillmart {

FacebookVideoAD::FacebookVideoAD(Node& node, VideoNetwork& rewardedVideoAd, AdRequest request)
    : Component(node), rewardedVideoAd(rewardedVideoAd), request(std::move(request)) {
  LoadRewardedVideo();
}

void FacebookVideoAD::LoadRewardedVideo() {
  rewardedVideoAd.Load(request, Guard([this](const std::optional<std::string>& error) {
                         if (!error) return Log::Debug("RewardedVideo ad loaded.");
                         Log::Debug("RewardedVideo ad failed to load with error: {}", *error);
                         // The answer comes on a later frame, so these retries do not pile up on
                         // the stack.
                         LoadRewardedVideo();
                       }));
}

void FacebookVideoAD::ShowRewardedVideo(const Action& rewardAction, const Action& failAction) {
  if (!rewardedVideoAd.IsLoaded()) {
    // This load serves a later request; the present one moves on to failAction.
    LoadRewardedVideo();
    failAction();
    return Log::Debug("Ad not loaded. Click load to request an ad.");
  }
  // Guard drops the line, the action and the reload together once this component is gone. Only the
  // closing event passes an action, the reward.
  const auto logAndReload = [this](
                                const char* line, Action action = [] {}) {
    return Guard([this, line, action] {
      Log::Debug("{}", line);
      action();
      LoadRewardedVideo();
    });
  };
  rewardedVideoAd.Show({.failedToShow = failAction,
                        .opened = logAndReload("RewardedVideo ad logged impression."),
                        .clicked = logAndReload("RewardedVideo ad clicked."),
                        .closed = logAndReload("Rewarded video ad did close.", rewardAction)});
  // Show has used up the held video, and a new load leaves the playing one alone.
  LoadRewardedVideo();
}

}  // namespace quillmart
