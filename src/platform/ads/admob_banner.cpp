/*
 * Loads a banner once and logs its events; showing and hiding are left to the owner.
 */
#include "platform/ads/admob_banner.h"

#include "engine/core/log.h"

namespace quillmart {

AdmobBanner::AdmobBanner(BannerView& banner, const AdRequest& request) : banner(banner) {
  const auto logLoad = [](const std::optional<std::string>& error) {
    if (!error) return Log::Debug("HandleAdLoaded event received_banner");
    Log::Debug("HandleFailedToReceiveAd_banner event received with message: {}", *error);
  };
  banner.Load(request, logLoad,
              {.opened = [] { Log::Debug("HandleAdOpened event received_banner"); },
               .leftApplication = [] { Log::Debug("HandleAdLeavingApplication event received_banner"); },
               .closed = [] { Log::Debug("HandleAdClosed event received_banner"); }});
  // A loaded banner shows by itself unless hidden. The load answers on a later frame, so this
  // comes in time.
  HideBanner();
}

}  // namespace quillmart
