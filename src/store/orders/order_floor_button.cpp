/*
 * Draws the state of a floor in two forms, a small tab and a wide row. Both keep a reference to
 * the slot, which must outlive them, and read it afresh when OrderPopup calls ReDisplay or
 * UpdateSlot; nothing here watches the slot for changes. A tap plays its sound here, while the
 * choice of floor is connected in OrderPopup.
 */
#include "store/orders/order_floor_button.h"

namespace quillmart {
namespace {

constexpr BoxStyle kOpenTab = {theme::kWhite, 30, theme::kInk, 6, theme::kCream.shade, 10};
constexpr BoxStyle kLockedTab = {theme::kCream.shade, 30, theme::kFaintLine, 5};
constexpr BoxStyle kSelectedRow = {theme::kSun.highlight, 30, theme::kCoral.base, 8};

}  // namespace

OrderFloorButton::OrderFloorButton(Node& node, Ui& ui, const StoreSellSlot& slot)
    : Button(node),
      storeSellSlot(slot),
      face(node.Add<Box>(kOpenTab)),
      floorText(AddLabel(ui, node, "floor_number", std::to_string(slot.GetSlotCode()), {0, 3}, {52, 64})),
      stateImage(AddImage(node, "state", "", {24, 4}, {68, 68})) {
  leastSize = {160, node.size.y};
  tapped.Connect(*this, [&ui] { ui.effects.PlaySound(EffectType::ButtonEffect1); });
}

void OrderFloorButton::ReDisplay(bool selectFlag) {
  const bool locked = storeSellSlot.IsLocked();
  const StoreUICustomer* customer = storeSellSlot.GetCustomer();
  // Being selected outranks being locked for the face, but the lock still shows in the state
  // image.
  face.style = selectFlag ? theme::Tile(theme::kCoral, 30) : locked ? kLockedTab : kOpenTab;
  stateImage.sprite = locked ? "icons/lock" : customer ? MoodIcon(customer->Feeling()) : "";
  floorText.style = selectFlag ? theme::kButtonText.Sized(50)
                               : theme::kLabel.Colored(locked ? theme::kSoftInk : theme::kInk);
  // The picture covers x from -10 to 58, so the number moves left to make room for it. Alone, it
  // stands in the middle.
  floorText.node.position.x = stateImage.sprite.empty() ? 0 : -34;
}

OrderFloorSlot::OrderFloorSlot(Node& node, Ui& ui, const StoreSellSlot& slot)
    : Button(node),
      ui(ui),
      storeSellSlot(slot),
      background(node.Add<Box>(theme::kCard)),
      lockSlotObj(node.AddChild("locked")),
      openSlotObj(node.AddChild("open")),
      customerThumbnailImage(AddImage(openSlotObj, "thumbnail", "", {-104, 3}, {88, 110})),
      reward(RewardTexts::AddBlock(openSlotObj, {72, 3}, {244, 96})) {
  // The number hangs on the row itself, so it shows whether the locked or the open half is active.
  AddLabel(ui, node, "floor_number", std::to_string(slot.GetSlotCode()), {-172, 3}, {48, 64}, theme::kAmount);
  AddIcon(lockSlotObj, "icons/lock", {-100, 3}, 72);
  AddLabel(ui, lockSlotObj, "caption", TextId{104026}, {70, 3}, {230, 56},
           theme::kLabel.Colored(theme::kSoftInk).Aligned(Align::Left));
  tapped.Connect(*this, [&ui] { ui.effects.PlaySound(EffectType::ButtonEffect1); });
}

void OrderFloorSlot::UpdateSlot(bool selected) {
  const bool locked = storeSellSlot.IsLocked();
  lockSlotObj.SetActive(locked);
  openSlotObj.SetActive(!locked);
  background.style = selected ? kSelectedRow : locked ? kLockedTab : theme::kCard.Rounded(30);

  const StoreUICustomer* customer = storeSellSlot.GetCustomer();
  customerThumbnailImage.sprite = customer ? CustomerFigure::Sprite(customer->figure.look) : "";
  // The pay is read from the first wish, so a customer's list must not be empty. Without a
  // customer the amounts go to 0, or those of the last one would stay.
  customer ? reward.Show(ui.dt, customer->GetWishList().front().orderReward) : reward.ShowNothing();
}

}  // namespace quillmart
