// The sell slot's clerk: hiring, stamina and breaks.

#include "store/slots/store_sell_slot.h"

namespace quillmart {
namespace {

constexpr int kHireTutorialStep = 5;

}  // namespace

std::optional<Packet::Avatar> StoreSellSlot::StaffRecord() const {
  return player.staff.GetAvatarPacket(player.data.userStayBuildingID, slotCode);
}

bool StoreSellSlot::CanHire() const {
  const auto clerk = StaffRecord();
  // A clerk on the record can be hired again only while unpaid. An empty floor must be the next in
  // line: with a staff count of 3, only global floor 4 qualifies.
  return clerk ? player.staff.IsUnpaid(clerk->avatarID) : GlobalSlotNumber() == player.staff.Count() + 1;
}

bool StoreSellSlot::IsWorkingAvatar() {
  // Asking also refreshes the cached clerk, so `ExitCustomer` can use `packetAvatar` straight
  // after a true answer.
  packetAvatar = StaffRecord();
  return packetAvatar && !player.staff.IsUnpaid(packetAvatar->avatarID) && !isBreakTime;
}

void StoreSellSlot::InitStaff() {
  packetAvatar = StaffRecord();
  if (packetAvatar && !player.staff.IsUnpaid(packetAvatar->avatarID)) return InitAvatar();
  // A floor without a clerk on record quotes the wage of level 1, and an unpaid clerk is quoted at
  // their own level.
  const DT::AvatarData& wage =
      ui.dt.FindAvatarData(player.data.userStayBuildingID, slotCode, packetAvatar ? packetAvatar->lv : 1);
  view.hirePriceText.text = ui.dt.GetGoldPriceText(wage.WageUnit, wage.WageValue);
  ShowStaff();
}

void StoreSellSlot::InitAvatar() {
  StartWork();
  SwithBreakTime();
}

void StoreSellSlot::TouchHireAvatarButton() {
  StartWork();
  // One who was left unpaid in the middle of a break still has the rest of it to take.
  if (packetAvatar) SwithBreakTime();
  progress.TutorialIndex(kHireTutorialStep);
}

void StoreSellSlot::StartWork() {
  view.pomiObj.SetSlotCode(slotCode);
  ShowStaff();
  player.staff.RecognizabilityPlus();
  NewCustomerGen();
  // The hire popup switches input off when it opens, and its confirm path relies on this line to
  // switch it on again.
  player.userInputAvailFlag = true;
}

void StoreSellSlot::ReloadAvatar() {
  if (packetAvatar) packetAvatar = StaffRecord();
  view.pomiObj.ReloadPoMi();
  ShowStaff();
}

void StoreSellSlot::ExitCustomer(CustomerState feeling) {
  DiscardToyBox();
  if (IsWorkingAvatar()) {
    player.staff.SaveAvatarStamina(*packetAvatar, int(feeling));
    // Read again so that the break check below sees the stamina just saved.
    packetAvatar = StaffRecord();
    SwithBreakTime();
    ShowStaff();
  }
  NewCustomerGen();
}

// Needs a clerk in `packetAvatar`. Stamina between empty and full leaves the state alone: at 3 of
// 10, a working clerk works on and a resting one goes on resting.
void StoreSellSlot::SwithBreakTime() {
  if (packetAvatar->stamina == 0) {
    OnBreakTime();
  } else if (packetAvatar->stamina == player.staff.GetStaminaMax(*packetAvatar)) {
    OffBreakTime();
  }
}

void StoreSellSlot::OnBreakTime() {
  isBreakTime = true;
  breakBegan.Emit();
}

void StoreSellSlot::ReadyBreakTime() {
  // A break that was interrupted goes on where it stopped.
  if (packetAvatar->breakTimeCount <= 0) player.staff.ReadyBreakTime(*packetAvatar);
  packetAvatar = StaffRecord();
  ShowStaff();
}

void StoreSellSlot::MinusTenMinuteToBreakTime() {
  player.staff.MinusTenMinuteToBreakTime(*packetAvatar);
  packetAvatar = StaffRecord();
  // The break lasts for as long as the record has some of it left.
  isBreakTime = packetAvatar->breakTimeCount > 0;
  ShowStaff();
}

void StoreSellSlot::EndBreakTime() {
  OffBreakTime();
  // `OffBreakTime` has just redrawn the staff, so the clerk is visible only if still employed. One
  // who was left unpaid gets no effect.
  if (view.pomiObj.node.IsActive()) ShowStaminaPlusEffect();
}

void StoreSellSlot::OffBreakTime() {
  isBreakTime = false;
  player.staff.ChargeStamina(*packetAvatar);
  packetAvatar = StaffRecord();
  ShowStaff();
}

void StoreSellSlot::ShowStaminaPlusEffect() {
  node.AddChild("stamina_plus", view.pomiObj.node.position, {96, 96}).Add<StaminaPlusEffect>().Anim();
}

void StoreSellSlot::ShowStaff() {
  // Asks the record instead of `packetAvatar`, so the picture does not depend on how fresh that
  // copy is. At most one of the three nodes is shown, and none on a locked floor without a paid
  // clerk.
  const auto clerk = StaffRecord();
  const bool employed = clerk && !player.staff.IsUnpaid(clerk->avatarID);
  view.hireOffer.SetActive(!employed && !IsLocked());
  view.pomiObj.node.SetActive(employed && !isBreakTime);
  view.breakTimeObj.SetActive(employed && isBreakTime);
  RefreshButtons();
  changed.Emit();
  if (!employed) return view.storeStaminaBoard.Clear();
  view.storeStaminaBoard.SetData(clerk->stamina, player.staff.GetStaminaMax(*clerk));
  // A count of 5 reads as 05:00.
  view.BreakTimeText.text = fmt::format("{:02}:00", clerk->breakTimeCount);
}

}  // namespace quillmart
