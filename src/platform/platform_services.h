#pragma once

#include <filesystem>

#include "platform/account/facebook_manager.h"
#include "platform/account/gpgs_manager.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/admob.h"
#include "platform/ads/admob_banner.h"
#include "platform/analytics.h"
#include "platform/app_store.h"

namespace quillmart {

struct StandIns;

/// The game's side of every outside service. Here is where a real service would replace its stand-in.
struct PlatformServices {
  PlatformServices(Node& node, DebugPlayerManager& player, const Settings& settings,
                   const std::filesystem::path& dataFolder, GPGSManager::WallClock now);

  StandIns& standIns;
  AdManager& ads;
  AdmobBanner banner;
  Admob& closingVideo;
  GPGSManager& gameService;
  FacebookManager& social;
  Analytics& analytics;
  AppStore& appStore;
};

}  // namespace quillmart
