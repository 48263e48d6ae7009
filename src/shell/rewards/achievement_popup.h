#pragma once

#include "shell/rewards/list_popup.h"

namespace quillmart {

class DebugPlayerManager;
class RewardIcons;
struct ProgressLink;

/// Lists every kind of achievement at the step that the player has reached.
class AchievementPopup : public ListPopup {
 public:
  AchievementPopup(Node& node, Ui& ui, DebugPlayerManager& player, RewardIcons& icons,
                   const ProgressLink& progress);

  void CustomShow();
  void CustomHide();
  bool HasReadyReward() const;

 private:
  void TouchClose() override { CustomHide(); }

  DebugPlayerManager& player;
  RewardIcons& icons;
  const ProgressLink& progress;
};

}  // namespace quillmart
