#pragma once

#include <array>

#include "store/customers/store_controller.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {

class AvatarSelectPopup;

/// The five floors of the country that the player is in, and the hiring of their clerks.
class StoreSellSlotManager : public Component {
 public:
  using Floors = std::array<Node*, kFloorsPerBuilding>;

  /// Builds a slot in the middle of each of `floors`, the lowest first.
  StoreSellSlotManager(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress,
                       StoreController& arrivals, WorldTimer& clock, const Floors& floors, Node& popups);

  StoreSellSlot& GetSlot(int index) const { return *sellSlotList.at(index); }
  /// Takes that floor's shutter away, without a word to the record.
  void OpenSlot(int slotCode);
  /// Shows the country that the record now names. `StoreController::Init` comes first.
  void MoveCountry();
  /// Sets every clerk up again: the free floors ask for customers, who come at the right rate.
  void InitSellAvatarData();
  /// Redraws the clerks. It runs by itself whenever an outfit is saved.
  void ReloadAvatarCostume();

  // The tutorial's pointers, on the first floor.
  void OnSellSlotPurchaseTutorial() { PointAtFirstFloor().OnTutorial(); }
  void OffSellSlotPurchaseTutorial() { GetSlot(0).OffTutorial(); }
  void OnAvatarEmployTutorial() { PointAtFirstFloor().OnAvatarEmployTutorial(); }
  void OffAvatarEmployTutorial() { GetSlot(0).OffAvatarEmployTutorial(); }
  void OnFeverTutorial() { bundleTutorialFlag = true; }
  void OffFeverTutorial() { bundleTutorialFlag = false; }
  /// Whether the tutorial wants a pointer on the next gift bundle.
  bool checkBundleTutorial() const { return bundleTutorialFlag; }

  /// The player has opened the floor with this code. The record has counted it already.
  Signal<int> slotOpened;
  /// The tutorial points at the first floor, so nothing should hide it.
  Signal<> firstFloorWanted;

 private:
  void OpenBuildingSlot(int slotCode);
  void HireAvatar(StoreSellSlot& slot);
  void SelectAvatar(StoreSellSlot& slot, int toggleIndex);
  void BankruptcyAvatarID(int avatarID);
  void RefreshButtons();
  StoreSellSlot& PointAtFirstFloor();

  DebugPlayerManager& player;
  AvatarSelectPopup& avatarSelectPopup;
  std::vector<StoreSellSlot*> sellSlotList;
  bool bundleTutorialFlag = false;
};

}  // namespace quillmart
