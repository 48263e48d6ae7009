#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

class PlayerHandler;

/// One entry of the toy draw: a capsule until it is touched, and then the toy that it drew last.
class GatchListSlot : public Component {
 public:
  GatchListSlot(Node& node, Ui& ui, const theme::Tone& tone);

  void ShowToy(const DtToy& toy, int owned);

  Button& button;

 private:
  Ui& ui;
  Image& picture;
  Text& nameText;
  Text& noteText;
};

/// The toy draw: free and endless, and its toys go to the server's copy of the account only.
class GachaLogic : public Component {
 public:
  GachaLogic(Node& node, Ui& ui, PlayerHandler& account);

  Signal<> mainSceneWanted;

 private:
  void MakeGachaListSlot();
  void TouchGachaListSlot(GatchListSlot& entry);
  void DropCapsule(const DtToy& toy);

  Ui& ui;
  PlayerHandler& account;
  Node& crank;
  Node& prize;
};

}  // namespace quillmart
