/*
 * Draws one floor as either its front or a scaffold with price and progress, and stacks the floors
 * of a building. The two pictures take turns: OpenSlot shows the front, CloseSlot the scaffold.
 * For a closed floor, CloseSlot comes first and SetPriceText after it, because the texts depend on
 * whether the floor is next.
 */
#include "store/world/ui_building_floor.h"

#include "player/record/player_data.h"
#include "store/floor_texts.h"

namespace quillmart {

UIBuildingFloor::UIBuildingFloor(Node& node, Ui& ui, int slotCode)
    : Component(node),
      slotCode(slotCode),
      buildingImage(AddImage(node, "front", "", {0, 0}, kSize)),
      lockButton(MakeButton(ui, AddImage(node, "scaffold", "building/scaffold", {0, 0}, kSize).node)),
      ui(ui),
      lockIcon(AddIcon(lockButton.node, "", {-126, 0}, 88)),
      decoPointText(AddText(lockButton.node, "deco_points", {46, 0}, {240, 70}, theme::kAmount)),
      priceText(AddText(lockButton.node, "price", {0, -100}, {300, 50}, theme::kBadgeText)),
      readyMark(AddImage(lockButton.node, "ready", "icons/alert", {184, 62}, {84, 84}).node) {
  LoadImage(1);
  OpenSlot();
}

void UIBuildingFloor::OpenSlot() {
  buildingImage.node.SetActive(true);
  lockButton.node.SetActive(false);
}

void UIBuildingFloor::CloseSlot(bool next) {
  isNext = next;
  buildingImage.node.SetActive(false);
  lockButton.node.SetActive(true);
  lockIcon.sprite = isNext ? "icons/deco_point" : "icons/lock";
}

void UIBuildingFloor::LoadImage(int buildingCode) {
  buildingImage.sprite = ui.resources.GetBuildingSprite(GameEnum::Building(buildingCode), slotCode);
}

void UIBuildingFloor::SetPriceText(const DT::StoreSellSlotPrice& price, int decoPoints) {
  priceText.text = ui.dt.GetShortPriceText(price.GoldValue, price.GoldUnit);
  // A floor that costs no gold shows no price.
  priceText.node.SetActive(price.GoldValue > 0);
  // The next floor compares points, such as 120/200; the others give their floor number.
  decoPointText.text = isNext ? fmt::format("{}/{}", decoPoints, price.DecoPointCon)
                              : ui.dt.Format(texts::kFloorNumber, slotCode);
  decoPointText.style.color = isNext ? theme::kInk : theme::kSoftInk;
  // Appears once the points reach the mark, equality included, and only on the floor whose turn it
  // is.
  readyMark.SetActive(isNext && decoPoints >= price.DecoPointCon);
}

std::vector<UIBuildingFloor*> AddBuildingFloors(Ui& ui, Node& street) {
  constexpr float kGroundFloorY = 2000;
  std::vector<UIBuildingFloor*> floors;
  for (int floor = 1; floor <= kFloorsPerBuilding; ++floor) {
    // Measured from the top, so higher floors have smaller values: floor 1 is at 2000, floor 5 at
    // 800.
    const Vec2 at = FromTopLeft({720, kGroundFloorY - UIBuildingFloor::kSize.y * float(floor - 1)});
    Node& node = street.AddChild(fmt::format("building_floor_{}", floor), at, UIBuildingFloor::kSize);
    floors.push_back(&node.Add<UIBuildingFloor>(ui, floor));
  }
  return floors;
}

}  // namespace quillmart
