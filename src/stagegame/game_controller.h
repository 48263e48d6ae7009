#pragma once

#include "server/account/player_handler.h"
#include "shell/ui/side_scene.h"
#include "stagegame/stage.h"
#include "store/order_box/toy_box.h"

namespace quillmart {

/// Runs one floor of the stage game from the countdown to the end popup.
class GameController : public Component {
 public:
  struct View {
    Text& customer_LeftCount_Label;
    Text& servedText;
    Node& readyBanner;
    Node& boxGenerator;
    FarewellPopup& endPopup;
  };

  GameController(Node& node, Ui& ui, Stage& stage, const View& view);

  void Init(PlayerHandler::GameMode mode);
  /// Starts the game a second from now, unless it is under way.
  void ReadyGame();
  void TouchStartGame() { ReadyGame(); }
  /// Lets the turns make another order box once there is none.
  void BoxGenStateToAvail() { boxGenAvail = true; }
  bool ThrowToyAvail() const { return bool(toyBox); }

  /// The player has closed the end popup.
  Signal<> ended;

 private:
  Routine Turns();
  void BoxGen();
  void EndGame();
  void ShowCounts();

  Ui& ui;
  Stage& m_stage;
  View view;
  Handle<ShopGame::ToyBox> toyBox;
  bool playIng = false;
  bool boxGenAvail = true;
};

}  // namespace quillmart
