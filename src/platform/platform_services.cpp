#include "platform/platform_services.h"

#include "platform/ads/admob_video_script.h"
#include "platform/ads/facebook_video_ad.h"
#include "platform/local/stand_ins.h"
#include "player/debug_player_manager.h"

namespace quillmart {
namespace {

AdRequest UsualRequest(const Settings& settings, const std::string& unitId) {
  return {settings.admobAppId, unitId, settings.testDevices};
}

AdManager::Networks RewardedNetworks(Node& node, StandIns& standIns, const Settings& settings) {
  // The list of test devices is left out here and so stays empty, unlike in UsualRequest.
  const AdRequest socialRequest{settings.facebookAppId, settings.audienceNetworkPlacementId};
  return {
      node.Add<FacebookVideoAD>(standIns.socialVideos, socialRequest),
      node.Add<AdmobVideoScript>(standIns.usualVideos, UsualRequest(settings, settings.admobRewardedUnitId)),
      standIns.vendorVideos};
}

}  // namespace

// Members are initialised in the header's order, so `standIns` must stay declared before those
// that use it. The cloud folder is joined to the data folder: "saves" lands inside it, an absolute
// path replaces it, and an empty setting means "cloud". The player's facebookID is passed on by
// reference, so a later change to it is seen by the social login.
PlatformServices::PlatformServices(Node& node, DebugPlayerManager& player, const Settings& settings,
                                   const std::filesystem::path& dataFolder, GPGSManager::WallClock now)
    : standIns(
          node.Add<StandIns>(dataFolder / (settings.cloudFolder.empty() ? "cloud" : settings.cloudFolder),
                             player.data.facebookID)),
      ads(node.Add<AdManager>(player, RewardedNetworks(node, standIns, settings), settings)),
      banner(standIns.banner, UsualRequest(settings, settings.admobBannerUnitId)),
      closingVideo(
          node.Add<Admob>(standIns.closingVideos, UsualRequest(settings, settings.admobClosingUnitId))),
      gameService(node.Add<GPGSManager>(standIns.gameService, player.save, settings, std::move(now))),
      social(node.Add<FacebookManager>(standIns.socialLogin, player, settings)),
      analytics(standIns.analytics),
      appStore(standIns.appStore) {}

}  // namespace quillmart
