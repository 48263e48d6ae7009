/*
 * Fills the popup's body with the message, the time away, the gold and three buttons, and returns
 * the parts that the popup changes or listens to. The two offers stand side by side above the wide
 * collect button.
 */
#include "shell/day/offline_reward_popup.h"
#include "shell/ui/effects.h"

namespace quillmart {

OfflineRewardPopup::View OfflineRewardPopup::BuildView() {
  AddLabel(ui, body, "message", TextId{101061}, {0, 490}, {960, 130}, theme::kBody);
  AddRays(body, {0, 130}, 520);
  AddIcon(body, "props/gold_4", {0, 130}, 320);
  const Pill time = AddPill(body, "time_away", "icons/clock", {0, 360}, {620, 88});
  const Pill amount = AddPill(body, "offline_gold", "icons/coin", {0, -100}, {560, 116});
  amount.text.style = theme::kHeading;

  constexpr Vec2 kOfferSize{470, 160};
  FaceButton& tripled =
      AddButton(ui, body, "triple", {250, -305}, kOfferSize, {.tone = theme::kSun, .label = TextId{101063}});
  // The label moves left and shrinks to make room for the price: it ends at x -30, and the pill
  // begins at -5. The pill shows the same constant that TouchChocoReward charges.
  tripled.label.node.position.x = -115;
  tripled.label.node.size.x = 170;
  AddPill(tripled.node, "price", "icons/chocolate", {95, 6}, {200, 76}).text.text =
      std::to_string(kTriplePrice);
  return {
      .timeText = time.text,
      .rewardAmountText = amount.text,
      .collect = AddButton(ui, body, "collect", {0, -520}, {560, 160}, {.label = texts::kCollect}),
      .doubled = AddButton(ui, body, "double", {-250, -305}, kOfferSize,
                           {.tone = theme::kMint, .label = TextId{101062}, .icon = "icons/video"}),
      .tripled = tripled,
  };
}

}  // namespace quillmart
