#pragma once

#include <functional>
#include <string>

namespace quillmart {

/// An account service that takes the game service's word for who the player is. Only the developer scene
/// tries it out. Every answer arrives on a later frame.
class IdentityService {
 public:
  static constexpr const char* kAvailable = "Available";

  struct SignIn {
    bool canceled = false;
    std::string error;  ///< Empty on success.
    std::string displayName;
    std::string userId;
  };

  virtual ~IdentityService() = default;

  /// Answers `kAvailable`, or what is missing.
  virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
  virtual void SignInWithIdToken(const std::string& token, std::function<void(const SignIn&)> done) = 0;
};

}  // namespace quillmart
