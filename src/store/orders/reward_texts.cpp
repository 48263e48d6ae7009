/*
 * Lays out three amounts with their icons, as a block or as a strip. Both layouts place their
 * parts through AddAmount, which works from the left edge. Show then writes a reward into the
 * texts.
 */
#include "store/orders/reward_texts.h"

namespace quillmart {
namespace {

/// `left` is the middle of the left edge.
Text& AddAmount(Node& parent, const char* name, const char* icon, Vec2 left, Vec2 size) {
  // The square icon plus a gap of 6. In a cell of 122 by 48 that is 54, so the text is 68 wide and
  // centred 88 from the left edge.
  const float taken = size.y + 6;
  AddIcon(parent, icon, left + Vec2{size.y / 2, 0}, size.y);
  return AddText(parent, name, left + Vec2{(size.x + taken) / 2, 0}, {size.x - taken, size.y},
                 theme::kLabel.Sized(size.y * 0.78f).Aligned(Align::Left));
}

}  // namespace

RewardTexts RewardTexts::AddBlock(Node& parent, Vec2 at, Vec2 size) {
  const Vec2 cell = size / 2.f;
  // Half a row: a block 96 high has its row centres 24 above and below the middle.
  const Vec2 half{0, cell.y / 2};
  const Vec2 left = at - Vec2{cell.x, 0};
  return {AddAmount(parent, "reward_gold", "icons/coin", left + half, {size.x, cell.y}),
          AddAmount(parent, "reward_exp", "icons/exp", left - half, cell),
          AddAmount(parent, "reward_fever", "icons/fever_star", at - half, cell)};
}

RewardTexts RewardTexts::AddStrip(Node& parent, Vec2 at, Vec2 size) {
  // Start and share are fractions of the width: in a strip of 580, exp starts at 290 and is 139.2
  // wide, which is where fever begins.
  const auto add = [&](const char* name, const char* icon, float from, float share) -> Text& {
    return AddAmount(parent, name, icon, at + Vec2{size.x * (from - 0.5f), 0}, {size.x * share, size.y});
  };
  return {add("reward_gold", "icons/coin", 0, 0.5f), add("reward_exp", "icons/exp", 0.5f, 0.24f),
          add("reward_fever", "icons/fever_star", 0.74f, 0.26f)};
}

void RewardTexts::Show(const DTHandler& dt, const OrderReward& reward) const {
  goldRewardText.text = dt.GetGoldPriceText(reward.goldRewardValue, reward.goldRewardUnit);
  expRewardText.text = std::to_string(reward.expReward);
  feverRewardText.text = fmt::format("{}", reward.feverPoint);
}

}  // namespace quillmart
