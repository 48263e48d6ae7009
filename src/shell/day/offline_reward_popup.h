#pragma once

#include <chrono>

#include "player/gold/gold_amount.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

class AdManager;
class DebugPlayerManager;
class RewardIcons;

/// Turns the time that the player was away into gold. It opens by itself, once for each return, and pays
/// as it closes; until then the time away stays in the save.
class OfflineRewardPopup : public PopupController {
 public:
  static constexpr int kTriplePrice = 10;

  OfflineRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads, RewardIcons& icons);

  /// "1D 5M ": only the parts that are not zero.
  static std::string SpanText(std::chrono::seconds span);

  void CustomShow();
  void TouchADReward();
  void TouchChocoReward();
  void CustomHide() { Pay(1); }

 private:
  struct View {
    Text& timeText;
    Text& rewardAmountText;
    Button &collect, &doubled, &tripled;
  };
  View BuildView();
  void TouchClose() override { CustomHide(); }
  void CheckReturn();
  GoldAmount CalcReward() const;
  void ShowAmount();
  void Pay(int multiple);

  DebugPlayerManager& player;
  AdManager& ads;
  RewardIcons& icons;
  View view;
  GoldAmount offlineRewardRevenueList;
  Job watching;
};

}  // namespace quillmart
