/*
 * Keeps one video loaded and plays it on request, with nothing but log lines for its events.
 */
#include "platform/ads/admob.h"

#include "engine/core/log.h"

namespace quillmart {

Admob::Admob(Node& node, VideoNetwork& ad, AdRequest request)
    : Component(node), ad(ad), request(std::move(request)) {
  LoadAd();
}

void Admob::LoadAd() {
  // A failed load is only logged; the next request finds no video and tries again.
  ad.Load(request, [](const std::optional<std::string>& error) {
    Log::Debug("{}", error ? "OnAdFailedToLoad" : "OnAdLoaded");
  });
}

void Admob::OnBtnViewAdClicked() {
  if (!ad.IsLoaded()) {
    Log::Debug("Ad is Not Loaded");
    return LoadAd();
  }
  Log::Debug("View Ad");
  ad.Show({.opened = [] { Log::Debug("OnAdOpening"); },
           .started = [] { Log::Debug("OnAdStarted"); },
           .leftApplication = [] { Log::Debug("OnAdLeavingApplication"); },
           .rewarded = [] { Log::Debug("OnAdRewarded"); },
           .closed = Guard([this] {
             Log::Debug("OnAdClosed");
             // Showing used the held video up, so the next one is fetched on closing.
             LoadAd();
           })});
}

}  // namespace quillmart
