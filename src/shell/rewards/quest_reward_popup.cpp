/*
 * Words a quest's reward by its kind, then presents it, with an action kept for the popup's end.
 */
#include "shell/rewards/quest_reward_popup.h"

namespace quillmart {

void QuestRewardPopup::CustomShow(const DT::QuestData& reward, Action endDelegate) {
  SetEndDelegate(std::move(endDelegate));
  const auto code = RewardCode(reward.RewardType);
  std::string& amount = rewardAmountText.text;
  // Gold alone passes its unit along; the other two put the plain value into a text.
  if (code == RewardCode::Gold) amount = ui.dt.GetGoldPriceText(reward.RewardValue, reward.RewardUnit);
  if (code == RewardCode::Choco) amount = ui.dt.Format(TextId{32001}, reward.RewardValue);
  if (code == RewardCode::Fuel) amount = ui.dt.Format(TextId{32002}, reward.RewardValue);
  Present(code);
}

}  // namespace quillmart
