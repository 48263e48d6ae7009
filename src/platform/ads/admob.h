#pragma once

#include "engine/scene/node.h"
#include "platform/ads/ad_networks.h"

namespace quillmart {

/// The video after each daily closing. It grants nothing, and no purchase switches it off.
class Admob : public Component {
 public:
  Admob(Node& node, VideoNetwork& ad, AdRequest request);

  /// Plays the video if one is loaded, and else loads one for next time.
  void OnBtnViewAdClicked();

 private:
  void LoadAd();

  VideoNetwork& ad;
  AdRequest request;
};

}  // namespace quillmart
