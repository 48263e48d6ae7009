#pragma once

#include "platform/account/social_login.h"
#include "platform/local/stand_in.h"

namespace quillmart {

/// Logs in to a local profile. It asks the first time; a player who has an id is let in under it.
class LocalSocialLogin : public StandIn, public SocialLogin {
 public:
  /// `knownUserId` is watched, not copied.
  LocalSocialLogin(Node& node, const std::string& knownUserId) : StandIn(node), knownUserId(knownUserId) {}

  void Initialize(const std::string& appId, Action done, std::function<void(bool)> gameShown) override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override;
  void LogIn(std::vector<std::string> readPermissions, Action done) override;
  void LogOut() override { token.reset(); }
  std::optional<AccessToken> CurrentAccessToken() const override { return token; }

  /// With the profile's user id.
  Signal<const std::string&, Reply> asked;

 private:
  const std::string& knownUserId;
  std::function<void(bool)> gameShown;
  std::optional<AccessToken> token;
  bool initialized = false;
};

}  // namespace quillmart
