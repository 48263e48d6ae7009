#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// A clerk's bubble: the toy that a customer asks for, and whether the building has sold out of it.
class AvatarBubble : public Component {
 public:
  AvatarBubble(Node& node, Ui& ui);

  void ShowBubble(int toyID, bool soldOut);
  void HideBubble();

 private:
  Ui& ui;
  Image& smallHintImage;
  Node& soldOutImage;
};

}  // namespace quillmart
