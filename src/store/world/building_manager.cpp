/*
 * Shows the store's building in the street of the present country and sells its floors one after
 * another. A tap on a closed floor goes to PurchaseSlot, which checks the turn and the price
 * before it changes the record, then redraws and reports the purchase. DrawFloors takes everything
 * from the player's record, so it can be run after any change. DisplayBuilding also swaps the
 * country's pictures and has to be called after a move.
 */
#include "store/world/building_manager.h"

#include "shell/ui/effects.h"
#include "shell/ui/notices.h"
#include "store/slots/store_sell_slot_price_handler.h"

namespace quillmart {
namespace {

constexpr TextId kDefaultStoreName{105001};

Image& AddStreet(Node& node) {
  Image& backdrop = AddBackdrop(node, "");
  AddImage(node, "cloud", "street/cloud_1", FromTopLeft({430, 390}), {360, 170});
  AddImage(node, "cloud", "street/cloud_2", FromTopLeft({1240, 1230}), {260, 130});
  return backdrop;
}

// Falls back to the default text when the list of names is empty or its first name is blank.
Words StoreName(const PlayerData& data) {
  if (data.storeName.empty() || data.storeName.front().empty()) return kDefaultStoreName;
  return data.storeName.front();
}

}  // namespace

BuildingManager::BuildingManager(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node),
      ui(ui),
      player(player),
      backdrop(AddStreet(node)),
      buildingFloorList(AddBuildingFloors(ui, node)),
      roof(AddImage(node, "roof", "", FromTopLeft({720, 540}), {960, 240})) {
  AddLabel(ui, roof.node, "store_name", StoreName(player.data), {0, -30}, {420, 84}, theme::kHeading);
  AddImage(node, "greeter", "pomi/wave", FromTopLeft({880, 2090}), {240, 300});

  for (UIBuildingFloor* floor : buildingFloorList)
    floor->lockButton.tapped.Connect(*this, [this, floor] { PurchaseSlot(floor->slotCode); });
  player.town.changed.Connect(*this, [this] { DrawFloors(); });
  player.collection.changed.Connect(*this, [this](int) { DrawFloors(); });
  DisplayBuilding();
}

// Floors are counted across countries: with 7 open, the next one is the floor whose global number
// is 8.
bool BuildingManager::IsNext(int slotCode) const {
  return player.countries.GlobalSlotNumber(slotCode) == player.data.openStoreSlotCount + 1;
}

bool BuildingManager::PurchaseSlot(int slotCode) {
  if (!IsNext(slotCode)) {
    ui.notices.ShowNoticePopup(NoticeId::NotEnoughDecoPoint);
    return false;
  }
  // A refusal here leaves the record untouched, because the floor is counted as open only
  // afterwards.
  if (!StoreSellSlotPriceHandler::CheckPurchaseIsAvail(player, player.data.userStayBuildingID, slotCode))
    return false;
  player.countries.OpenBuildingSlot();
  OpenSlot(slotCode);
  ui.effects.PlaySound(EffectType::BuildNew);
  floorPurchased.Emit(slotCode);
  return true;
}

void BuildingManager::OpenSlot(int slotCode) {
  DrawFloors();
  // Slot codes start at 1 and the list at 0, so floor 1 is entry 0. A code outside the building
  // throws.
  ShowBurst(node, buildingFloorList.at(slotCode - 1)->node.position, 2.5f);
}

void BuildingManager::DisplayBuilding() {
  const int buildingCode = player.data.userStayBuildingID;
  const std::string_view country = ResourceCache::CountryName(GameEnum::Building(buildingCode));
  backdrop.sprite = fmt::format("street/{}", country);
  roof.sprite = fmt::format("building/{}_roof", country);
  for (UIBuildingFloor* floor : buildingFloorList) floor->LoadImage(buildingCode);
  DrawFloors();
}

void BuildingManager::DrawFloors() {
  const int decoPoints = player.town.DecoPoints();
  for (UIBuildingFloor* floor : buildingFloorList) {
    if (player.countries.FloorOpenCheck(floor->slotCode)) {
      floor->OpenSlot();
    } else {
      // CloseSlot has to precede SetPriceText, which words its text by the flag that CloseSlot
      // stores. Without a price row the floor keeps its earlier texts.
      floor->CloseSlot(IsNext(floor->slotCode));
      const auto* price = StoreSellSlotPriceHandler::FindStoreSellSlot(ui.dt, player.data.userStayBuildingID,
                                                                       floor->slotCode);
      if (price) floor->SetPriceText(*price, decoPoints);
    }
  }
}

}  // namespace quillmart
