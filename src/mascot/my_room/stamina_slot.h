/*
 * Draws a heart from two icons on the same spot, an outline and a filling, and switches them to
 * give three states: hidden, outline only, or filled.
 */
#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// One heart of a stamina row. It starts hidden.
class StaminaSlot : public Component {
 public:
  explicit StaminaSlot(Node& node)
      : Component(node),
        slotImage(AddIcon(node, "icons/heart_empty", {0, 0}, node.size.x).node),
        insideIcon(AddIcon(node, "icons/heart", {0, 0}, node.size.x).node) {
    Empty();
  }

  void Empty() { Show(false, false); }
  void NonCharge() { Show(true, false); }
  void Charge() { Show(true, true); }

 private:
  void Show(bool slot, bool icon) {
    slotImage.SetActive(slot);
    insideIcon.SetActive(icon);
  }

  Node& slotImage;
  Node& insideIcon;
};

}  // namespace quillmart
