#include "research/collection/collection_slot.h"

#include "research/silhouette.h"

namespace quillmart {

CollectionSlot::CollectionSlot(Node& node, Ui& ui, DebugPlayerManager& player, const DtToy& dtToy)
    : Component(node),
      button(MakeButton(ui, node)),
      player(player),
      dtToy(dtToy),
      tile(node.Add<Box>(theme::kCard)),
      slotImage(AddImage(node, "picture", ui.ToySprite(dtToy.Id), {0, 4}, {180, 180})),
      blockImage(AddImage(node, "block", "icons/lock", {72, -66}, {56, 56}).node),
      selectDecoObj(AddBox(node, "selection", {0, 0}, node.size + 8.f, theme::kSelection).node),
      upgradeAlarmImage(AddImage(node, "level_up_alarm", "icons/upgrade", {72, 66}, {72, 72}).node) {
  AddImage(node, "rarity", ui.resources.GetToyRarity(dtToy.rarity), {-76, 70}, {58, 58});
  DeSelectSlot();
  UpdateSlot();
}

void CollectionSlot::UpdateSlot() {
  const ToyCollection& collection = player.collection;
  const bool collectFlag = collection.CheckCollectToyByID(dtToy.Id);
  tile.style = collectFlag ? theme::kSlot.Filled(theme::kWhite) : theme::kCard.Filled(theme::kCream.shade);
  ShowFound(slotImage, collectFlag);
  blockImage.SetActive(!collectFlag);
  upgradeAlarmImage.SetActive(
      collectFlag &&
      HasCopiesToLevelUp(collection.LevelData(dtToy.Id), collection.GetCollectToyCountByToyID(dtToy.Id)));
}

}  // namespace quillmart
