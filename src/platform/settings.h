/*
 * Holds the configurable values as plain data with defaults. PlatformServices builds its ad
 * requests from the ids here and hands the whole object to several managers.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quillmart {

/// What the optional settings file can change; `settings.example.toml` explains each entry.
struct Settings {
  std::string termsPageURL;

  std::string webAppURL;
  std::string couponServiceId = "quil";
  std::map<std::string, int> coupons;

  std::string serverBaseURL;
  std::string invalidURL = "http://quillmart.invalid/";
  std::string testDeviceUuid = "quillmart-device";
  std::string testNickName = "Pomi";
  bool showServerControls = false;

  std::string admobAppId = "local-app";
  std::string admobRewardedUnitId = "local-rewarded";
  std::string admobClosingUnitId = "local-closing";
  std::string admobBannerUnitId = "local-banner";
  std::string audienceNetworkPlacementId = "local-placement";
  std::string vendorGameId = "local-game";
  std::string vendorPlacementId = "local-video";
  // Goes out with the usual ad requests, but not with the social network's.
  std::vector<std::string> testDevices;

  std::string gameServiceAppId = "local-game-service";
  std::string facebookAppId = "local-social";
  // Empty means a folder named "cloud" inside the data folder. A relative name is also placed
  // there, while an absolute path is used as it is.
  std::string cloudFolder;

  // Compares every member in turn, so a newly added field takes part without further work.
  bool operator==(const Settings&) const = default;
};

}  // namespace quillmart
