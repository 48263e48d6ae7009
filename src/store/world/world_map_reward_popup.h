#pragma once

#include "shell/ui/popup_controller.h"
#include "store/world/country_reward.h"

namespace quillmart {

/// Shows a country's reward piece by piece, and hands it over.
class WorldMapRewardPopup : public PopupController {
 public:
  WorldMapRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Without `rewardFlag` the reward is only shown.
  void CustomShow(int buildingCode, bool rewardFlag);

  /// With the toy's id. The handler settles the toy in the town, which also collects it.
  Signal<int> toyAwarded;

 private:
  struct Slot {
    Image& thumbImage;
    Node& targetObj;
  };

  void AddRow(TextId caption, const char* targetIcon, int slots, float y);
  void TouchGetReward();
  void TouchClose() override;
  void Fly(const Slot& slot);
  void Grant();

  DebugPlayerManager& player;
  std::vector<Slot> rewardSlotList;
  Button& getRewardButton;
  Button& confirmButton;
  CountryReward reward{};
  bool rewardAnim = false;
};

}  // namespace quillmart
