#include "research/store_sell_price.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr float kRise = 25;

}  // namespace

StoreSellPrice::StoreSellPrice(Node& node, Ui& ui, float textSize)
    : Component(node),
      ui(ui),
      goldText(AddText(node, "gold_text", {textSize * 1.3f, 0}, Vec2{4.2f, 1.4f} * textSize,
                       theme::kBadgeText.Sized(textSize).Aligned(Align::Left))) {
  AddIcon(node, "icons/coin", {-textSize * 1.35f, 0}, textSize * 1.05f);
}

void StoreSellPrice::Init(int goldValue, int goldUnit) {
  goldText.text = ui.dt.GetGoldPriceText(goldValue, goldUnit);
  tween::MoveY(node, node.position.y + kRise, 1s);
  tween::Fade(node, 0, 0.4s).Delayed(0.7s);
  After(1.2s, [this] { node.Destroy(); });
}

}  // namespace quillmart
