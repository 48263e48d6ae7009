/*
 * Puts one sell slot on each floor and carries its signals to whoever acts on them: opening and
 * hiring are handled here, requests for customers go to the arrivals, and breaks go to the clock.
 * In a hire the player's record changes first, and the slot rereads it afterwards. Slot codes
 * start at 1, while `GetSlot` takes an index from 0.
 */
#include "store/slots/store_sell_slot_manager.h"

#include "store/staff/avatar_select_popup.h"

namespace quillmart {

StoreSellSlotManager::StoreSellSlotManager(Node& node, Ui& ui, DebugPlayerManager& player,
                                           ProgressLink& progress, StoreController& arrivals,
                                           WorldTimer& clock, const Floors& floors, Node& popups)
    : Component(node),
      player(player),
      avatarSelectPopup(popups.AddChild("hire_popup").Add<AvatarSelectPopup>(ui, player)) {
  for (Node* floor : floors) {
    // The list has not grown yet, so the first floor gets 0 + 1 = 1, and `GetSlot(slotCode - 1)`
    // finds it again.
    const int slotCode = int(sellSlotList.size()) + 1;
    auto& slot = floor->AddChild(fmt::format("sell_slot_{}", slotCode), {0, 0}, StoreSellSlot::kSize)
                     .Add<StoreSellSlot>(ui, player, progress, slotCode);
    slot.bought.Connect(*this, [this, slotCode] { OpenBuildingSlot(slotCode); });
    slot.hireWanted.Connect(*this, [this, &slot] { HireAvatar(slot); });
    slot.customerWanted.Connect(arrivals, [&arrivals, &slot] { arrivals.AddStoreSellSlotAtQueue(slot); });
    slot.breakBegan.Connect(clock, [&clock, &slot] { clock.AddBreakTimeStoreSellSlot(slot); });
    // Takes the slot off the clock's breaks before the floor is set up again, which may itself
    // begin a break.
    slot.wasReset.Connect(clock, [&clock, &slot] { clock.RemoveBreakTimeStoreSellSlot(slot); });
    sellSlotList.push_back(&slot);
  }
  player.day.clerkLeftUnpaid.Connect(*this, [this](int avatarID) { BankruptcyAvatarID(avatarID); });
  player.staff.outfitSaved.Connect(*this, [this](int) { ReloadAvatarCostume(); });
}

void StoreSellSlotManager::MoveCountry() {
  for (StoreSellSlot* slot : sellSlotList) slot->MoveCountry();
}

void StoreSellSlotManager::InitSellAvatarData() {
  for (StoreSellSlot* slot : sellSlotList) slot->Init();
}

void StoreSellSlotManager::ReloadAvatarCostume() {
  for (StoreSellSlot* slot : sellSlotList) slot->ReloadAvatar();
}

void StoreSellSlotManager::RefreshButtons() {
  for (StoreSellSlot* slot : sellSlotList) slot->RefreshButtons();
}

void StoreSellSlotManager::OpenBuildingSlot(int slotCode) {
  // Comes first because `PurchaseAvailCheck` compares floors with the recorded count: the
  // listeners and the refreshed buttons must see the new one.
  player.countries.OpenBuildingSlot();
  slotOpened.Emit(slotCode);
  RefreshButtons();
}

void StoreSellSlotManager::OpenSlot(int slotCode) {
  GetSlot(slotCode - 1).OpenSlot();
  RefreshButtons();
}

void StoreSellSlotManager::HireAvatar(StoreSellSlot& slot) {
  if (const auto& clerk = slot.GetPacketAvatar()) {
    // Must precede the touch, since the slot then asks the record whether this clerk is unpaid.
    player.staff.Rehire(clerk->avatarID);
    return slot.TouchHireAvatarButton();
  }
  avatarSelectPopup.Open([this, &slot](int toggleIndex) { SelectAvatar(slot, toggleIndex); });
}

void StoreSellSlotManager::SelectAvatar(StoreSellSlot& slot, int toggleIndex) {
  player.staff.AddAvatar(toggleIndex, slot.GetSlotCode());
  slot.TouchHireAvatarButton();
  // `CanHire` depends on the staff count, so a hire here can change what another floor may offer.
  RefreshButtons();
}

void StoreSellSlotManager::BankruptcyAvatarID(int avatarID) {
  const auto& clerks = player.staff.DBAvatar();
  const auto clerk = clerks.find(avatarID);
  // A clerk of another country has no slot on show, so there is nothing to set up again.
  if (clerk == clerks.end() || clerk->second.building_uid != player.data.userStayBuildingID) return;
  GetSlot(clerk->second.floor_uid - 1).Init();
}

StoreSellSlot& StoreSellSlotManager::PointAtFirstFloor() {
  firstFloorWanted.Emit();
  return GetSlot(0);
}

}  // namespace quillmart
