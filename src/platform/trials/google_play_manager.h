#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "platform/account/game_service.h"
#include "platform/account/identity_service.h"

namespace quillmart {

/// A developer's trial of signing in to the game service, and through it to the account service.
class GooglePlayManager : public Component {
 public:
  GooglePlayManager(Node& node, GameService& service, IdentityService& identity, std::string appId);

  void OnLogin();
  void OnLogOut();
  void GoogleLoginBtnOnClick();

  Signal<const std::string&> textChanged;

 private:
  void GooglePlayServiceInitialize();
  Routine coLogin();
  void Report(const IdentityService::SignIn& signIn);

  GameService& service;
  std::string appId;
  IdentityService* auth = nullptr;  // none until it has been found available
};

}  // namespace quillmart
