#pragma once

#include "engine/scene/node.h"
#include "platform/ads/ad_networks.h"

namespace quillmart {

class AdmobVideoScript;
class DebugPlayerManager;
class FacebookVideoAD;
struct Settings;

/// The one way to a rewarded video: it tries the networks in turn until one can play.
class AdManager : public Component {
 public:
  struct Networks {
    FacebookVideoAD& social;
    AdmobVideoScript& usual;
    VendorAdService& vendor;
  };

  AdManager(Node& node, const DebugPlayerManager& player, Networks networks, const Settings& settings);

  /// Runs `reward` at most once: inside the call for a player who has bought the videos off, else when this
  /// request's video pays. That may be never, or after the caller has gone, so `Guard` it. It may be empty.
  void ShowRewardedAd(Action reward);

 private:
  void Initialize();
  void ShowVendorAD(const Action& reward);
  static void HandleShowResult(ShowResult result, const Action& reward);

  const DebugPlayerManager& player;
  Networks networks;
  const Settings& settings;
};

}  // namespace quillmart
