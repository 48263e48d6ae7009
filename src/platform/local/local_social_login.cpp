/*
 * Grants an access token after a login, at once for a player with a known id and otherwise after a
 * question to the listeners of `asked`. Initialize must come first: it supplies the callback that
 * hides and shows the game around the question, and its answer permits tokens to be granted.
 */
#include "platform/local/local_social_login.h"

#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr const char* kProfileId = "local-friend";

}  // namespace

void LocalSocialLogin::Initialize(const std::string& appId, Action done, std::function<void(bool)> shown) {
  Log::Debug("Social login stand-in: initialising for \"{}\"", appId);
  gameShown = std::move(shown);
  Answer([this, done] {
    initialized = !fails;
    done();
  });
}

void LocalSocialLogin::ActivateApp() { Log::Debug("Social login stand-in: the app is active"); }

void LocalSocialLogin::LogIn(std::vector<std::string> readPermissions, Action done) {
  const AccessToken offered{knownUserId.empty() ? kProfileId : knownUserId, std::move(readPermissions)};
  const auto finish = [this, offered, done](bool agreed) {
    Answer([this, offered, done, agreed] {
      // A refusal or failure leaves the earlier token as it was. `done` runs either way, so the
      // caller has to look at CurrentAccessToken for the outcome.
      if (agreed && initialized && !fails) token = offered;
      done();
    });
  };
  if (!knownUserId.empty()) return finish(true);
  gameShown(false);
  asked.Emit(offered.userId, [this, finish](bool agreed) {
    gameShown(true);
    finish(agreed);
  });
}

}  // namespace quillmart
