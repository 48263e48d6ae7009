#pragma once

#include "shell/ui/popup_controller.h"
#include "store/orders/reward_texts.h"
#include "store/showcase/showcase_manager.h"

namespace quillmart {

/// Shows what an order pays. Only taking the reward sells the toys; closing leaves the order open.
class OrderRewardPopup : public PopupController {
 public:
  OrderRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player, ShowcaseManager& showcase);

  void CustomShow(StoreUICustomer& orderer);

  Signal<> rewardTaken;

 private:
  void GetReward();
  void AdaptReward();

  DebugPlayerManager& player;
  ShowcaseManager& showcase;
  Image& customerImage;
  RewardTexts reward;
  Handle<StoreUICustomer> customer;
};

}  // namespace quillmart
