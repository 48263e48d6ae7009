/*
 * Draws a bubble and animates the scale of its whole node, so that whatever the node holds grows
 * and shrinks with it.
 */
#include "store/speech_bubble.h"

#include "shell/ui/widgets.h"

namespace quillmart {

void DrawSpeechBubble(Node& node, bool tailOnRight) {
  node.Add<Box>(BoxStyle{theme::kWhite, 40, theme::kInk, 7});
  const float side = tailOnRight ? 1 : -1;
  // On a 200 by 200 node the tail is centred 18 past the side, at 118, and 90 above the bottom, at
  // -10.
  AddImage(node, "tail", "shop/bubble_tail", {side * (node.size.x / 2 + 18), 90 - node.size.y / 2}, {60, 80})
      .node.scale.x = side;
  node.scale = {0, 0};
}

Tween OpenSpeechBubble(Node& node) { return tween::Scale(node, 1, 0.2s).Eased(Ease::InOutBack); }

Tween CloseSpeechBubble(Node& node) {
  return tween::Scale(node, 0, 0.2s).Eased(Ease::InOutBack).Delayed(0.6s);
}

}  // namespace quillmart
