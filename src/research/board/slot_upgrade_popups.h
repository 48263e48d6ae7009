#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// Shows a count before and after the next purchase, with the buttons that buy it.
class SlotCountPopup : public PopupController {
 protected:
  SlotCountPopup(Node& node, Ui& ui, TextId title, TextId note, const std::string& icon);

  FaceButton& AddPriceButton(std::string name, const std::string& currencyIcon, float x);
  /// Equal counts mean that there is nothing left to buy.
  void ShowOffer(int count, int nextCount, const std::string& price);

 private:
  Text& currentSlotCount;
  Text& nextSlotCount;
  std::vector<FaceButton*> buttons;
};

/// Sells board slots for gold.
class ResearchSlotUpgradePopup : public SlotCountPopup {
 public:
  ResearchSlotUpgradePopup(Node& node, Ui& ui, DebugPlayerManager& player);

  void CustomeShow();

  Signal<> purchased;

 private:
  const DT::ResearchSlotData& Row() const {
    return ui.dt.FindResearchSlotData(player.data.researchPurchaseSlotCount);
  }
  void LoadInformation();
  void TouchUpgradeByGold();

  DebugPlayerManager& player;
};

/// Sells the town's storage count for chocolate. That count limits nothing, so only developers see this.
class StorageResearchSlotUpgradePopup : public SlotCountPopup {
 public:
  StorageResearchSlotUpgradePopup(Node& node, Ui& ui, DebugPlayerManager& player);

  void CustomeShow();

 private:
  const DT::StorageResearchSlotData& Row() const {
    return ui.dt.FindStorageResearchSlotData(player.data.researchStoragePurchaseSlotCount);
  }
  void TouchUpgrade();

  DebugPlayerManager& player;
};

}  // namespace quillmart
