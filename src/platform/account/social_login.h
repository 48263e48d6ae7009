#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"

namespace quillmart {

/// What the game needs of the social network. Every answer arrives on a later frame.
class SocialLogin {
 public:
  struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
  };

  virtual ~SocialLogin() = default;

  /// `gameShown` tells when the network's own screens cover the game, and when they have gone.
  virtual void Initialize(const std::string& appId, Action done, std::function<void(bool)> gameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(std::vector<std::string> readPermissions, Action done) = 0;
  virtual void LogOut() = 0;
  /// Nothing while logged out.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
};

}  // namespace quillmart
