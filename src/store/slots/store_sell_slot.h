#pragma once

#include <optional>

#include "shell/day/world_timer.h"
#include "shell/main_scene/progress_link.h"
#include "store/customers/store_ui_customer.h"
#include "store/slots/store_sell_slot_view.h"

namespace quillmart {

namespace ShopGame {
class ToyBox;
}

/// One floor of the shop: its shutter, its clerk, and the one customer at its counter. The node is as
/// large as an interior.
class StoreSellSlot : public Component, public BreakTimeSlot {
 public:
  static constexpr Vec2 kSize{1440, 650};

  StoreSellSlot(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress, int slotCode);

  int GetSlotCode() const { return slotCode; }
  /// Opens and staffs the floor as the record has it.
  void Init();
  /// Sends the customer away unpaid and uncounted, and starts over in the country that the player is in.
  void MoveCountry();

  // Opening.
  bool IsLocked() const { return view.blockImage.IsActive(); }
  /// Whether this is the next floor to open.
  bool PurchaseAvailCheck() const { return GlobalSlotNumber() == player.data.openStoreSlotCount + 1; }
  void PurchaseStoreSellSlot();
  /// Takes the shutter away, without a word to the record.
  void OpenSlot();

  // The customer.
  /// From the arrival until a moment after paying or giving up.
  StoreUICustomer* GetCustomer() const { return atCounter ? customer.Get() : nullptr; }
  void GenCustomer();
  void ClearCustomer();
  /// The customer is out of the door: the clerk tires, and the next one may come.
  void ExitCustomer(CustomerState feeling);
  Vec2 ExitPosition() const { return view.door; }
  StoreSellSlotRewardDisplay& GetRewardDisplay() const { return view.storeSellSlotRewardDisplay; }
  /// Coins, and the amount last given to `PayDisplayStoreBoard`, a second from now.
  void PlayGoldPayParticle();
  void PayDisplayStoreBoard(AmountPair amount) { paid = amount; }

  // The order box, by which the shop screen's customers are never served.
  void GenToyBox();
  ShopGame::ToyBox* GetToyBox() const { return toyBox.Get(); }
  /// Its toys go back to the board.
  void DiscardToyBox();

  // The clerk.
  PomiIngameController& GetAvatar() const { return view.pomiObj; }
  const std::optional<Packet::Avatar>& GetPacketAvatar() const { return packetAvatar; }
  /// Whether there is a clerk who is paid and not resting.
  bool IsWorkingAvatar();
  /// Puts a clerk who has just been hired, or hired again, to work.
  void TouchHireAvatarButton();
  /// Draws the clerk's outfit and stats anew.
  void ReloadAvatar();
  void ReadyBreakTime() override;
  void MinusTenMinuteToBreakTime() override;
  bool GetBreakTimeState() const override { return isBreakTime; }
  void EndBreakTime() override;
  void ShowStaminaPlusEffect();

  void OnTutorial() { view.tutorialObject.SetActive(true); }
  void OffTutorial() { view.tutorialObject.SetActive(false); }
  void OnAvatarEmployTutorial() { view.avatarTutorialObject.SetActive(true); }
  void OffAvatarEmployTutorial() { view.avatarTutorialObject.SetActive(false); }
  /// Greys the buttons of a floor whose turn has not come.
  void RefreshButtons();

  Signal<> bought;
  Signal<> hireWanted;
  Signal<> customerWanted;
  Signal<> breakBegan;
  Signal<ShopGame::ToyBox&> toyBoxMade;
  Signal<> wasReset;     ///< Before the floor is set up again.
  Signal<> orderWanted;  ///< The player has touched the customer's order.
  Signal<> changed;      ///< The customer, the clerk or the shutter.
  /// An icon should be thrown from that place on the floor.
  Signal<RewardCode, Vec2> rewardDropped;

 private:
  void Start() override;
  int GlobalSlotNumber() const { return player.countries.GlobalSlotNumber(slotCode); }
  void SetPriceText();
  void SetFloorImage();
  void NewCustomerGen();
  void RefreshServeButton();

  std::optional<Packet::Avatar> StaffRecord() const;
  bool CanHire() const;
  void InitStaff();
  void InitAvatar();
  void StartWork();
  void SwithBreakTime();
  void OnBreakTime();
  void OffBreakTime();
  /// Shows the clerk, the break sign or the hire button: whichever the record calls for.
  void ShowStaff();

  Ui& ui;
  DebugPlayerManager& player;
  ProgressLink& progress;
  const int slotCode;
  StoreSellSlotView view;
  Handle<StoreUICustomer> customer;  // until out of the door
  Handle<ShopGame::ToyBox> toyBox;
  bool atCounter = false;
  AmountPair paid;
  std::optional<Packet::Avatar> packetAvatar;
  bool isBreakTime = false;
};

}  // namespace quillmart
