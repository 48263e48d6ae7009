/*
 * Shows a wished toy with the owned and wanted amounts. InitBoard reads the collection once, so
 * the figures stay as they are until it is called again. OffBoard clears the toy and hides both
 * amounts but keeps the floor number; a new board starts that way, on floor 1.
 */
#include "store/older_layouts/store_storage_board.h"

#include "store/floor_texts.h"

namespace quillmart {

StoreStorageBoard::StoreStorageBoard(Node& node, Ui& ui, const ToyCollection& collection)
    : Component(node),
      ui(ui),
      collection(collection),
      floorNumText(AddText(node, "board_floor", {0, 150}, {300, 60})),
      smallSlotImage(AddImage(node, "toy", "", {0, 16}, {200, 200})),
      amountObj(AddBox(node, "amount", {0, -132}, {260, 80}, theme::Tile(theme::kMint)).node),
      amountText(AddText(amountObj, "owned", {-58, 5}, {100, 60}, theme::kButtonText.Aligned(Align::Right))),
      wishAmountText(
          AddText(amountObj, "wanted", {48, 5}, {100, 60}, theme::kButtonText.Aligned(Align::Left))) {
  node.Add<Box>(theme::kSlot);
  SetFloorNum(1);
  OffBoard();
}

void StoreStorageBoard::InitBoard(const StoreCustomerWishList& wishList) {
  const int owned = collection.GetWorldToyCountByToyID(wishList.toyID);
  smallSlotImage.sprite = ui.ToySprite(wishList.toyID);
  amountObj.SetActive(true);
  amountText.text = std::to_string(owned);
  // Owning 2 of 3 turns the figure coral, while 3 of 3 leaves it white.
  amountText.style.color = owned < wishList.toyCount ? theme::kCoral.base : theme::kWhite;
  wishAmountText.text = fmt::format("/{}", wishList.toyCount);
}

void StoreStorageBoard::SetFloorNum(int num) { floorNumText.text = ui.dt.Format(texts::kFloorNumber, num); }

void StoreStorageBoard::OffBoard() {
  smallSlotImage.sprite.clear();
  amountText.text = "0";
  // Both amount texts are children of this node, so the old wanted figure is hidden without being
  // reset.
  amountObj.SetActive(false);
}

}  // namespace quillmart
