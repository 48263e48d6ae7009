#pragma once

#include "engine/scene/node.h"
#include "platform/account/social_login.h"

namespace quillmart {

class DebugPlayerManager;
struct Settings;

/// The social login. Game time stands still while its screens cover the game.
class FacebookManager : public Component {
 public:
  FacebookManager(Node& node, SocialLogin& social, DebugPlayerManager& player, const Settings& settings);

  /// After a successful login, saves the user id and runs `action`; `Guard` it. Needs the save to be loaded.
  void Login(Action action);
  /// The record keeps the id.
  void Logout() { social.LogOut(); }
  bool IsLoggedIn() const { return social.CurrentAccessToken().has_value(); }

 private:
  void TakeLoginResult();

  SocialLogin& social;
  DebugPlayerManager& player;
  Action loginAction;
};

}  // namespace quillmart
