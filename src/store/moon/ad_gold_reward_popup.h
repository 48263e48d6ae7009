#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class AdManager;
class IdleProfit;
class MoonController;

/// The moon's offer of gold for a video. It stays open until the reward arrives or the player closes it.
class ADGoldRewardPopup : public PopupController {
 public:
  ADGoldRewardPopup(Node& node, Ui& ui, const IdleProfit& idleProfit, AdManager& ads);

  void CustomShow(MoonController& moon);

 private:
  void SetGoldText();
  void TouchShowAd();
  void MoonReward(MoonController& asked);

  const IdleProfit& idleProfit;
  AdManager& ads;
  Text& goldText;
  Handle<MoonController> moon;
};

}  // namespace quillmart
