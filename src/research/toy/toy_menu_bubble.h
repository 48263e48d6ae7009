#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

enum class ToyMenuAction { ToTown, Remove, Info, ToBoard };

/// The three buttons over a tapped toy. It shields only itself: a touch elsewhere dismisses it and still
/// counts.
class ToyMenuBubble : public Component {
 public:
  ToyMenuBubble(Node& node, Ui& ui, Node& toy, bool inTown);

  /// Takes no more touches, shrinks, and destroys itself.
  void Close();

  Signal<ToyMenuAction> chosen;
  Signal<> dismissed;

 private:
  void Watch();

  Handle<Node> toy;
  Node& bubble;
  Vec2 lastPress;
  Job watching;
};

}  // namespace quillmart
