/*
 * Offers a rewarded video from up to three networks, each one the fallback of the one before:
 * social, usual, vendor. The reward is wrapped so that it pays once, whichever network reports and
 * however often.
 */
#include "platform/ads/ad_manager.h"

#include "engine/core/log.h"
#include "platform/ads/admob_video_script.h"
#include "platform/ads/facebook_video_ad.h"
#include "platform/settings.h"
#include "player/debug_player_manager.h"

namespace quillmart {
namespace {

/// All copies of the result share one shot, however often a network repeats itself.
Action Once(Action action) {
  return [shot = std::make_shared<Action>(std::move(action))] {
    // The shot is emptied before it runs, so a repeat finds nothing, even one from inside the
    // action.
    if (const Action taken = std::exchange(*shot, {})) taken();
  };
}

}  // namespace

AdManager::AdManager(Node& node, const DebugPlayerManager& player, Networks networks,
                     const Settings& settings)
    : Component(node), player(player), networks(networks), settings(settings) {
  Initialize();
}

void AdManager::Initialize() { networks.vendor.Initialize(settings.vendorGameId); }

void AdManager::ShowRewardedAd(Action reward) {
  const Action pay = Once(std::move(reward));
  if (player.offers.CheckAdRemovePurchased()) return pay();

  // The callbacks hold copies of pay, since they run after this call has returned; the copies
  // still share one shot.
  const Action showUsual = [this, pay] { networks.usual.Show(pay, [this, pay] { ShowVendorAD(pay); }); };
  // Only a player with a saved Facebook id starts at the social network.
  if (player.data.facebookID.empty()) return showUsual();
  networks.social.ShowRewardedVideo(pay, showUsual);
}

void AdManager::ShowVendorAD(const Action& reward) {
  // The chain ends here: with no vendor video ready, the reward is dropped without notice.
  if (!networks.vendor.IsReady(settings.vendorPlacementId)) return;
  networks.vendor.Show(settings.vendorPlacementId,
                       [reward](ShowResult result) { HandleShowResult(result, reward); });
}

void AdManager::HandleShowResult(ShowResult result, const Action& reward) {
  switch (result) {
    case ShowResult::Failed:
      return Log::Warning("The ad failed to be shown.");
    case ShowResult::Skipped:
      return Log::Debug("The ad was skipped before reaching the end.");
    case ShowResult::Finished:
      Log::Debug("The ad was successfully shown.");
      return reward();
  }
}

}  // namespace quillmart
