#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

class DebugPlayerManager;
class FacebookManager;

/// The title's second way into the game, by the social login. It fills its node (760 x 150 suits it), and
/// takes no taps until the save has been loaded.
class FacebookLoginButton : public Component {
 public:
  FacebookLoginButton(Node& node, Ui& ui, DebugPlayerManager& player, FacebookManager& social);

  /// The title goes on with `NewGame`.
  Signal<> newGameWanted;

 private:
  /// Logs a returning player in again, without a tap.
  void FacebookLogin();
  void TouchButton();
  void ShowId();

  DebugPlayerManager& player;
  FacebookManager& social;
  FaceButton& button;
};

}  // namespace quillmart
