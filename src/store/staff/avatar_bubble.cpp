/*
 * Shows the wanted toy in a clerk's bubble, with a sold-out label on request. The bubble opens
 * first and its contents fade in afterwards; on hiding, they fade while the bubble waits to close.
 */
#include "store/staff/avatar_bubble.h"

#include "store/speech_bubble.h"

namespace quillmart {

AvatarBubble::AvatarBubble(Node& node, Ui& ui)
    : Component(node),
      ui(ui),
      smallHintImage(AddImage(node, "toy", "", {0, 0}, node.size - 44.f)),
      soldOutImage(
          AddBox(node, "sold_out", {0, 14 - node.size.y / 2}, {200, 64}, theme::Tile(theme::kCoral, 24))
              .node) {
  DrawSpeechBubble(node);
  AddLabel(ui, soldOutImage, "label", TextId{104014}, {0, 4}, {180, 50}, theme::kBadgeText);
  smallHintImage.node.alpha = soldOutImage.alpha = 0;
}

void AvatarBubble::ShowBubble(int toyID, bool soldOut) {
  smallHintImage.sprite = ui.ToySprite(toyID);
  // An earlier close may still be waiting out its delay, and would shrink the bubble that opens
  // now.
  tween::StopAll(node);
  OpenSpeechBubble(node).Then([this, soldOut] {
    tween::Fade(smallHintImage.node, 1, 0.5s);
    if (soldOut) tween::Fade(soldOutImage, 1, 0.5s);
  });
}

void AvatarBubble::HideBubble() {
  tween::Fade(soldOutImage, 0, 0.5s);
  tween::Fade(smallHintImage.node, 0, 0.5s);
  CloseSpeechBubble(node);
}

}  // namespace quillmart
