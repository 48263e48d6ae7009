/*
 * Shows a bought product's reward with an amount text that the caller has made ready, and doubles
 * the burst on closing.
 */
#pragma once

#include "shell/rewards/reward_popup.h"

namespace quillmart {

class ProductRewardPopup : public RewardPopup {
 public:
  ProductRewardPopup(Node& node, Ui& ui, RewardIcons& icons) : RewardPopup(node, ui, icons, TextId{102200}) {}

  void CustomShow(RewardCode code, std::string amount) {
    rewardAmountText.text = std::move(amount);
    Present(code);
  }

 private:
  void CustomHide() override {
    // Follows the base's burst a quarter of a second later.
    After(0.25s, [this] { Burst(); });
    RewardPopup::CustomHide();
  }
};

}  // namespace quillmart
