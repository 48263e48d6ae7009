/*
 * Local versions of the ad interfaces, steered by public switches and observed through counters
 * and a signal. The two video classes borrow one LocalVideoPlayer, which must outlive them, and
 * keep their own record of whether they are ready. The banner plays nothing and only tells its
 * listeners whether it should be visible.
 */
#pragma once

#include "platform/ads/ad_networks.h"
#include "platform/local/local_video_player.h"
#include "platform/local/stand_in.h"

namespace quillmart {

/// With `fails` set, no video loads.
class LocalVideoNetwork : public StandIn, public VideoNetwork {
 public:
  LocalVideoNetwork(Node& node, LocalVideoPlayer& videoPlayer, LocalVideoPlayer::Terms terms)
      : StandIn(node), videoPlayer(videoPlayer), terms(terms) {}

  void Load(const AdRequest& request, AdLoadCallback done) override;
  bool IsLoaded() const override { return loaded; }
  void Show(AdEvents events) override;

  // Lets a video load and then refuse to show, which `fails` cannot do because it is read only
  // while loading.
  bool failsToShow = false;
  // Counts videos that began to play; a refused Show leaves it unchanged.
  int timesShown = 0;

 private:
  LocalVideoPlayer& videoPlayer;
  // Passed to the player for its `started` signal only. The reward itself depends on whether the
  // video was watched to the end.
  LocalVideoPlayer::Terms terms;
  Job loading;
  bool loaded = false;
};

/// With `fails` set, no placement is ready.
class LocalVendorAdService : public StandIn, public VendorAdService {
 public:
  LocalVendorAdService(Node& node, LocalVideoPlayer& videoPlayer) : StandIn(node), videoPlayer(videoPlayer) {}

  void Initialize(const std::string& gameId) override;
  bool IsReady(const std::string&) const override { return initialized && !fails; }
  void Show(const std::string& placementId, std::function<void(ShowResult)> done) override;

  bool failsToShow = false;
  int timesShown = 0;

 private:
  LocalVideoPlayer& videoPlayer;
  // Set by the answer to Initialize, so IsReady stays false until a later frame.
  bool initialized = false;
};

/// A banner that leads nowhere, so it is never opened.
class LocalBanner : public StandIn, public BannerView {
 public:
  using StandIn::StandIn;

  void Load(const AdRequest& request, AdLoadCallback done, AdEvents events) override;
  void SetShown(bool value) override;

  Signal<bool> visibilityChanged;

 private:
  bool loaded = false;
  // True from the start, so a banner appears on its first successful load without a call to
  // SetShown.
  bool shown = true;
};

}  // namespace quillmart
