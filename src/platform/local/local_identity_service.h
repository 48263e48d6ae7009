/*
 * Checks an offered token against the one its issuer holds at the moment of answering, and passes
 * on the issuer's name and id when they match. The issuer is borrowed and must outlive this
 * component.
 */
#pragma once

#include "platform/account/game_service.h"
#include "platform/account/identity_service.h"
#include "platform/local/stand_in.h"

namespace quillmart {

/// Accepts the token of whoever is signed in to the local game service.
class LocalIdentityService : public StandIn, public IdentityService {
 public:
  LocalIdentityService(Node& node, const GameService& issuer) : StandIn(node), issuer(issuer) {}

  void CheckDependencies(std::function<void(const std::string&)> done) override {
    Answer([this, done] { done(fails ? "Unavailable" : kAvailable); });
  }

  void SignInWithIdToken(const std::string& token, std::function<void(const SignIn&)> done) override {
    Answer([this, token, done] {
      // The empty check matters because LocalGameService returns an empty token while signed out,
      // which an empty offer would otherwise match.
      if (fails || token.empty() || token != issuer.IdToken())
        return done({.error = "the token was refused"});
      // A refused token is reported as an error even when `cancels` is set; only a matching one
      // can be canceled.
      done({.canceled = cancels, .displayName = issuer.UserName(), .userId = issuer.UserId()});
    });
  }

  bool cancels = false;

 private:
  const GameService& issuer;
};

}  // namespace quillmart
