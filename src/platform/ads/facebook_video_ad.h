#pragma once

#include "engine/scene/node.h"
#include "platform/ads/ad_networks.h"

namespace quillmart {

/// The social network's rewarded video, which pays whenever it closes, watched or not.
class FacebookVideoAD : public Component {
 public:
  FacebookVideoAD(Node& node, VideoNetwork& rewardedVideoAd, AdRequest request);

  void ShowRewardedVideo(const Action& rewardAction, const Action& failAction);

 private:
  void LoadRewardedVideo();

  VideoNetwork& rewardedVideoAd;
  AdRequest request;
};

}  // namespace quillmart
