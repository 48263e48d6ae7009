#pragma once

#include "platform/local/local_ad_networks.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_app_store.h"
#include "platform/local/local_game_service.h"
#include "platform/local/local_social_login.h"

namespace quillmart {

/// One stand-in for each outside service. Their screens listen to their signals.
struct StandIns : Component {
  using Terms = LocalVideoPlayer::Terms;

  // `socialUserId` is kept by reference in the social login, so the string must outlive it. The
  // two members set here need constructor arguments; the others are built by their default
  // initialisers.
  StandIns(Node& node, std::filesystem::path cloudFolder, const std::string& socialUserId)
      : Component(node),
        gameService(node.Add<LocalGameService>(std::move(cloudFolder))),
        socialLogin(node.Add<LocalSocialLogin>(socialUserId)) {}

  // Has to stay above the four video services: members are initialised in order of declaration,
  // and those take this reference.
  LocalVideoPlayer& videoPlayer = node.Add<LocalVideoPlayer>();
  LocalVideoNetwork& socialVideos = node.Add<LocalVideoNetwork>(videoPlayer, Terms::PaysOnClosing);
  LocalVideoNetwork& usualVideos = node.Add<LocalVideoNetwork>(videoPlayer, Terms::PaysAtTheEnd);
  LocalVideoNetwork& closingVideos = node.Add<LocalVideoNetwork>(videoPlayer, Terms::PaysNothing);
  LocalVendorAdService& vendorVideos = node.Add<LocalVendorAdService>(videoPlayer);
  LocalBanner& banner = node.Add<LocalBanner>();
  LocalGameService& gameService;
  LocalSocialLogin& socialLogin;
  LocalAnalytics& analytics = node.Add<LocalAnalytics>();
  LocalAppStore& appStore = node.Add<LocalAppStore>();
};

}  // namespace quillmart
