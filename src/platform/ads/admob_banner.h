#pragma once

#include "platform/ads/ad_networks.h"

namespace quillmart {

/// The banner that shows under popups. It starts hidden, and no purchase switches it off.
class AdmobBanner {
 public:
  AdmobBanner(BannerView& banner, const AdRequest& request);

  void ShowBanner() { banner.SetShown(true); }
  void HideBanner() { banner.SetShown(false); }

 private:
  BannerView& banner;
};

}  // namespace quillmart
