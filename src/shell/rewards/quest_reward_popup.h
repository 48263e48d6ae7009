/*
 * A reward popup for quests, which adds its own heading and takes the reward from quest data.
 */
#pragma once

#include "shell/rewards/reward_popup.h"

namespace quillmart {

class QuestRewardPopup : public RewardPopup {
 public:
  QuestRewardPopup(Node& node, Ui& ui, RewardIcons& icons) : RewardPopup(node, ui, icons, TextId{102101}) {}

  void CustomShow(const DT::QuestData& reward, Action endDelegate);
};

}  // namespace quillmart
