/*
 * Starts the social SDK and turns a login into a saved user id, a one-time action and an
 * achievement.
 */
#include "platform/account/facebook_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/settings.h"
#include "player/debug_player_manager.h"

namespace quillmart {

FacebookManager::FacebookManager(Node& node, SocialLogin& social, DebugPlayerManager& player,
                                 const Settings& settings)
    : Component(node), social(social), player(player) {
  if (social.IsInitialized()) return;
  // Holds only the SDK and not this component, so it goes without Guard; the callback below uses
  // the node and has one.
  const auto activate = [&social] {
    social.IsInitialized() ? social.ActivateApp() : Log::Warning("Failed to Initialize the Facebook SDK");
  };
  social.Initialize(settings.facebookAppId, activate,
                    Guard([&node](bool gameShown) { node.world.scheduler.timeScale = gameShown ? 1 : 0; }));
}

void FacebookManager::Login(Action action) {
  loginAction = std::move(action);
  social.LogIn({"public_profile"}, Guard([this] { TakeLoginResult(); }));
}

void FacebookManager::TakeLoginResult() {
  // The login answer carries no result, so a missing token is what marks a cancelled login.
  const auto token = social.CurrentAccessToken();
  if (!token) return Log::Debug("User cancelled login");
  Log::Debug("{}", token->userId);
  player.save.Set(player.data.facebookID, token->userId);
  // The id is saved first, so the action can rely on it. Emptying the member beforehand lets the
  // action start another login without losing its new action.
  if (const Action action = std::exchange(loginAction, {})) action();
  player.achievements.AchievementSetCount(Achievement::Facebook, 1);
  for (const std::string& permission : token->permissions) Log::Debug("{}", permission);
}

}  // namespace quillmart
