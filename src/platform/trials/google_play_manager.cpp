/*
 * Tries out signing in, in two forms. OnLogin stops at the game service, while
 * GoogleLoginBtnOnClick goes on to trade the game service's token for an identity sign-in. The
 * second form depends on the dependency check begun in the constructor, whose answer sets `auth`.
 * Results are shown through `textChanged` and written to the log.
 */
#include "platform/trials/google_play_manager.h"

#include "engine/core/log.h"

namespace quillmart {

GooglePlayManager::GooglePlayManager(Node& node, GameService& service, IdentityService& identity,
                                     std::string id)
    : Component(node), service(service), appId(std::move(id)) {
  service.Initialize(appId);
  // The callback keeps the address of `identity`, which must therefore outlive this component.
  identity.CheckDependencies(Guard([this, &identity](const std::string& status) {
    if (status == IdentityService::kAvailable) {
      // Stays null until the check reports that the service is available, and coLogin relies on
      // that.
      auth = &identity;
    } else {
      Log::Warning("Could not resolve all Firebase dependencies: {0}", status);
    }
  }));
}

void GooglePlayManager::OnLogin() {
  if (service.IsAuthenticated()) return;
  service.Authenticate(Guard([this](bool success) {
    Log::Debug("{}", success ? "Success : " + service.UserName() : "Fall");
    textChanged.Emit(success ? service.UserName() : "Fail");
  }));
}

void GooglePlayManager::OnLogOut() {
  service.SignOut();
  textChanged.Emit("Logout");
}

void GooglePlayManager::GoogleLoginBtnOnClick() {
  GooglePlayServiceInitialize();
  // The initialising call above has already asked once and ignored the answer; this request is the
  // one that starts coLogin.
  service.Authenticate(Guard([this](bool success) {
    if (success) StartRoutine(coLogin());
  }));
}

void GooglePlayManager::GooglePlayServiceInitialize() {
  service.Initialize(appId);
  service.Authenticate([](bool) {});
}

// The token may arrive later than the sign-in itself, so the routine looks again on each frame
// until there is one.
Routine GooglePlayManager::coLogin() {
  while (service.IdToken().empty()) co_await NextFrame();
  // Tested after the wait, which gives the dependency check more time to finish. Without an
  // identity service the login ends here quietly.
  if (!auth) co_return;
  auth->SignInWithIdToken(service.IdToken(),
                          Guard([this](const IdentityService::SignIn& signIn) { Report(signIn); }));
}

void GooglePlayManager::Report(const IdentityService::SignIn& signIn) {
  // Cancellation is tested before the error, so a result that has both is logged as canceled.
  // Neither case changes the text on screen.
  if (signIn.canceled) return Log::Warning("SignInWithCredentialAsync was canceled.");
  if (!signIn.error.empty())
    return Log::Warning("SignInWithCredentialAsync encountered an error: {}", signIn.error);
  Log::Debug("User signed in successfully: {0} ({1})", signIn.displayName, signIn.userId);
  textChanged.Emit(" 구글 로그인 굿럭");
}

}  // namespace quillmart
