/*
 * Enables the login button once the save is loaded and, if a facebookID is stored, logs in
 * straight away just to show it. A tap with a stored id emits newGameWanted at once; without one
 * it logs in first and emits afterwards.
 */
#include "shell/social/facebook_login_button.h"

#include "platform/account/facebook_manager.h"
#include "player/debug_player_manager.h"

namespace quillmart {

FacebookLoginButton::FacebookLoginButton(Node& node, Ui& ui, DebugPlayerManager& player,
                                         FacebookManager& social)
    : Component(node),
      player(player),
      social(social),
      button(node.Add<FaceButton>(ui, ButtonLook{theme::kSky, TextId{102013}, "icons/friends"})) {
  button.SetInteractable(false);
  button.tapped.Connect(*this, [this] { TouchButton(); });
  player.loaded.Connect(*this, [this] { FacebookLogin(); });
  // The save may have been loaded before the connection above was made.
  if (player.save.IsLoaded()) FacebookLogin();
}

void FacebookLoginButton::FacebookLogin() {
  button.SetInteractable(true);
  if (!player.data.facebookID.empty()) social.Login(Guard([this] { ShowId(); }));
}

void FacebookLoginButton::TouchButton() {
  if (!player.data.facebookID.empty()) return newGameWanted.Emit();
  social.Login(Guard([this] {
    ShowId();
    newGameWanted.Emit();
  }));
}

void FacebookLoginButton::ShowId() { button.label.text = player.data.facebookID; }

}  // namespace quillmart
