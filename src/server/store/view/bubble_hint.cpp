/*
 * Grows a bubble with a toy and a count, and later shows how the wish turned out before it shrinks
 * again. Hide stores the expression and schedules the shrinking; HideHint reads that expression
 * for its tick and face, so Hide has to come first.
 */
#include "server/store/view/bubble_hint.h"

#include "engine/motion/tween.h"

namespace quillmart::ShopGame {
namespace {

constexpr int kGood = 2, kGreat = 3;
constexpr Seconds kScaleTime = 0.2s;
constexpr Seconds kReadingTime = 0.6s;

}  // namespace

// The mark takes its place from the toy image and lies over it, so the image must be declared
// earlier. In a bubble of 270 by 180 the result sits at {119, 74}, near the upper right corner.
BubbleHint::BubbleHint(Node& node, Ui& ui)
    : Component(node),
      ui(ui),
      toyImage(AddImage(node, "wished_toy", "", {-48, 2}, {140, 140})),
      countText(AddText(node, "wished_count", {72, -4}, {96, 70}, theme::kAmount)),
      mark(AddImage(node, "mark", "", toyImage.node.position, {110, 110})),
      result(AddImage(node, "result", "", node.size / 2.f - 16.f, {84, 84})) {
  node.Add<Box>(BoxStyle{theme::kWhite, 40, theme::kInk, 7});
  // The tail is 44 high and centred 11 below the edge, so its upper 11 units overlap the bubble
  // and cover the 7 wide border.
  AddImage(node, "tail", "branch/bubble_tail", {0, -node.size.y / 2 - 11}, {60, 44});
  node.scale = {0, 0};
}

void BubbleHint::Show(const VirtualCustomerWishList& wish, Action opened) {
  toyID = wish.toyID;
  countText.text = fmt::format("×{}", wish.toyCount);
  // Clears the verdict of an earlier wish.
  mark.sprite = result.sprite = "";
  ActiveToyImage();
  tween::Scale(node, 1, kScaleTime).Eased(Ease::InOutBack).Then(std::move(opened));
}

void BubbleHint::ActiveToyImage() {
  // The server may wish for a toy that this version does not know.
  toyImage.sprite = ui.dt.tables.dicToy.Contains(toyID) ? ui.ToySprite(toyID) : "props/gift_bundle";
  // ShowMark may have left the image faded out, and the new toy fades in from nothing.
  toyImage.node.alpha = 0;
  tween::Fade(toyImage.node, 1, 0.5s);
}

void BubbleHint::Hide(int expressionNum) {
  expression = expressionNum;
  tween::Scale(node, 0, kScaleTime).Eased(Ease::InOutBack).Delayed(kReadingTime);
}

void BubbleHint::HideAvatar(int option) {
  if (option == 1 || option == 2) mark.sprite = option == 2 ? "icons/check" : "icons/close";
  After(kReadingTime, [this] { ShowMark(""); });
  Hide(expression);
}

void BubbleHint::HideHint() {
  // With another expression the toy stays visible, without a tick. The face comes at 0.4 s, which
  // leaves it 0.2 s at full size before the shrinking that Hide delayed by 0.6 s.
  if (expression == kGood || expression == kGreat) ShowMark("icons/check");
  After(0.4s, [this] {
    result.sprite = expression == kGreat  ? "icons/heart"
                    : expression == kGood ? "icons/mood_smile"
                                          : "icons/mood_angry";
  });
}

void BubbleHint::ShowMark(const char* sprite) {
  tween::Fade(toyImage.node, 0, 0.1s);
  mark.sprite = sprite;
  mark.tint = theme::kMint.base;
}

}  // namespace quillmart::ShopGame
