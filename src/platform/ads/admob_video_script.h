#pragma once

#include <list>

#include "engine/scene/node.h"
#include "platform/ads/ad_networks.h"

namespace quillmart {

/// The usual network's rewarded video, which pays only when it is watched to the end.
class AdmobVideoScript : public Component {
 public:
  AdmobVideoScript(Node& node, VideoNetwork& videoAd, AdRequest request);

  /// A video that has not loaded yet gets one more second before `failAction` runs.
  void Show(Action rewardAction, Action failAction);

 private:
  struct Showing {
    Action rewardAction;
    Action failAction;
    Job grace;
  };

  void ReloadAd();
  void ShowRewardAd(const Showing& showing);
  void FailWaiting();

  VideoNetwork& videoAd;
  AdRequest request;
  std::list<Showing> waiting;  ///< Oldest first.
};

}  // namespace quillmart
