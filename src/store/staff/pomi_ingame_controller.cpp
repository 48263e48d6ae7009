/*
 * Shows a floor's clerk: a dressed doll, a bubble with the wanted toy, and a number beside it. The
 * controller keeps its own copy of the clerk's record, so a change to the record appears only
 * after `SetSlotCode`, `SetAvartarData` or `ReloadPoMi`. For a customer, `ShowBubble` puts up the
 * stock, `StartSell` replaces it with the number wanted, and `HideBubble` fades both away.
 */
#include "store/staff/pomi_ingame_controller.h"

#include "engine/motion/tween.h"
#include "store/staff/outfit.h"

namespace quillmart {

PomiIngameController::PomiIngameController(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node),
      ui(ui),
      player(player),
      doll(node.AddChild("doll", {0, 0}, node.size).Add<Doll>(0)),
      bubbleHint(node.AddChild("clerk_bubble", {-node.size.x * 0.45f - 120, node.size.y * 0.24f}, {200, 200})
                     .Add<AvatarBubble>(ui)),
      toyCountText(AddText(node, "toy_count", bubbleHint.node.position + Vec2{86, 86}, {130, 70},
                           theme::kButtonText)) {
  toyCountText.node.alpha = 0;
}

void PomiIngameController::SetSlotCode(int slotCode) {
  avatar = player.staff.GetAvatarPacket(player.data.userStayBuildingID, slotCode);
  ShowPoMi();
}

void PomiIngameController::SetAvartarData(const Packet::Avatar& record) {
  avatar = record;
  ShowPoMi();
}

void PomiIngameController::ReloadPoMi() {
  // Looks the clerk up by ID, which must still be in the staff record. Without a clerk it does
  // nothing.
  if (avatar) SetAvartarData(player.staff.DBAvatar().at(avatar->avatarID));
}

void PomiIngameController::ShowPoMi() {
  if (!avatar) return;
  // The doll was built as set 0, so it is switched to the clerk's own set before the pieces go on.
  doll.Undress(avatar->avatarType);
  DrawOutfit(doll, ui, player.wardrobe, *avatar);
}

void PomiIngameController::ChangeAvartarData() {
  // Draws from the copy already held, without reading the record again.
  if (avatar) DrawOutfit(doll, ui, player.wardrobe, *avatar);
  revertOffered.Emit();
}

bool PomiIngameController::HasSpare(const StoreCustomerWishList& wish) const {
  return wish.toyCount < player.countries.ToyBuildingStorageCount(wish.toyID);
}

void PomiIngameController::ShowBubble(const StoreCustomerWishList& wish) {
  ShowToyCount(player.countries.ToyBuildingStorageCount(wish.toyID));
  bubbleHint.ShowBubble(wish.toyID, !HasSpare(wish));
}

void PomiIngameController::HideBubble() {
  // The number is a sibling of the bubble, not its child, so it does not shrink with it and has to
  // be faded separately.
  tween::Fade(toyCountText.node, 0, 0.5s);
  bubbleHint.HideBubble();
}

void PomiIngameController::SetLook(const StoreCustomerWishList& wish) {
  SetMood(HasSpare(wish) ? ClerkMood::Limpid : ClerkMood::Laugh);
}

void PomiIngameController::StartSell(const StoreCustomerWishList& wish) {
  // Changes only the text, so the number is seen only if `ShowBubble` has already faded it in.
  toyCountText.text = std::to_string(wish.toyCount);
}

void PomiIngameController::ShowToyCount(int count) {
  toyCountText.text = std::to_string(count);
  tween::Fade(toyCountText.node, 1, 0.5s);
}

}  // namespace quillmart
