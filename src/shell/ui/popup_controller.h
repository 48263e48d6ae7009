#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

struct PopupLook {
  /// The tallest panel that leaves room for its ribbon above and the banner below.
  static constexpr float kTallest = 2040;

  std::optional<Words> title;  ///< On a ribbon over the panel's upper edge, 110 deep into it.
  Vec2 size{1120, 1000};       ///< Zero for a popup that draws its own shape.
  bool hasCloseButton = true;
  Vec2 position{0, -20};
};

/// A window over a dimmed scene. A popup adds its contents to `body`. There is no stack: each popup
/// opens and closes by itself, and the one opened last lies on top.
class PopupController : public Component {
 public:
  PopupController(Node& node, Ui& ui, const PopupLook& look);

  void Show();
  /// Also runs the end action, without waiting for the fade.
  void Hide();
  bool IsShown() const { return shown; }
  /// The action stays set, and runs at every close.
  void SetEndDelegate(Action action) { endDelegate = std::move(action); }

  Ui& ui;
  Node& blockImage;
  /// Centred on the panel, and inactive while the popup is closed.
  Node& body;
  Text* title = nullptr;

 protected:
  /// What the close button in the corner, "close", does.
  virtual void TouchClose() { Hide(); }
  /// Just the look of opening and closing: no sound, no banner, no end action.
  void Appear();
  void Disappear();

 private:
  bool shown = false;
  Action endDelegate;
};

}  // namespace quillmart
