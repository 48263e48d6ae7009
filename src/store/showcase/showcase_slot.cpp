/*
 * Draws one toy's picture and its amount, which is read from the stock at each ReloadData. Nothing
 * here changes the stock, so a new piece must be booked before PlusShowcase is called.
 */
#include "store/showcase/showcase_slot.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr Vec2 kToyPlace{-44, 2};
constexpr float kSoldOutAlpha = 0.4f;

}  // namespace

void DrawShowcaseGlass(Node& node) {
  node.Add<Box>(BoxStyle{theme::kSky.highlight, 28, theme::kInk, 6, theme::kWhite, 30});
}

ShowcaseSlot::ShowcaseSlot(Node& node, Ui& ui, const ShowcaseStock& stock, int toyID)
    : Component(node),
      toyImage(AddImage(node, "toy", ui.ToySprite(toyID), kToyPlace, {118, 118})),
      stock(stock),
      toyID(toyID),
      amountText(AddText(
          AddBox(node, "tag", {62, -26}, {92, 56}, {theme::kWhite, theme::kFullyRound, theme::kInk, 5}).node,
          "stock", {0, 0}, {74, 46}, theme::kSmall)) {
  DrawShowcaseGlass(node);
  ReloadData();
}

void ShowcaseSlot::PlusShowcase() {
  Pitapat();
  ReloadData();
}

void ShowcaseSlot::ReloadData() {
  const int amount = stock.GetShowcaseToyCountByID(toyID);
  amountText.text = std::to_string(amount);
  toyImage.node.alpha = amount > 0 ? 1 : kSoldOutAlpha;
}

void ShowcaseSlot::Pitapat() {
  Node& toy = toyImage.node;
  // Aims at the toy's fixed place and not at where it is now, so a jump begun during another does
  // not drift.
  tween::Jump(toy, node.WorldTransform().Apply(kToyPlace), 0.3f, 0.1s);
  tween::Scale(toy, 1.3f, 0.2s);
  // Waits out the 0.2 s of growing, so that the two do not pull at the scale together.
  tween::Scale(toy, 1, 0.2s).Delayed(0.2s);
}

}  // namespace quillmart
