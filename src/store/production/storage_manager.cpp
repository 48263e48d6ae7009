/*
 * Shows the warehouse in the yard with its stock, and sells its upgrades. A change in the
 * warehouse leads to UpgradeAdapt, which looks up the level row, then sets the count, the boxes
 * and the full mark from it. The popup is filled from that same cached row, so UpgradeAdapt has to
 * run before FillPopup.
 */
#include "store/production/storage_manager.h"

#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr TextId kWarehouseTitle{105039};
constexpr int kBoxesAcross = 5;
constexpr int kBoxesHigh = 2;

std::vector<Node*> AddWarehouse(Node& node) {
  node.Add<Image>("workshop/warehouse");
  std::vector<Node*> boxes;
  for (int i = 0; i < kBoxesAcross * kBoxesHigh; ++i) {
    // Boxes are laid from the left, the lower row first, so the stock seems to pile up. Box 7
    // stands at 164 + 88 * 2 = 340 and 378 - 78 = 300.
    const Vec2 at{164 + 88 * (i % kBoxesAcross), 378 - 78 * (i / kBoxesAcross)};
    boxes.push_back(
        &AddImage(node, "stored_box", "workshop/crate", FromTopLeft(at, node.size), {96, 88}).node);
  }
  return boxes;
}

}  // namespace

StorageManager::StorageManager(Node& node, Ui& ui, DebugPlayerManager& player, Node& popups)
    : Component(node),
      ui(ui),
      player(player),
      boxObj(AddWarehouse(node)),
      countText(AddText(node, "warehouse_count", FromTopLeft({340, 112}, kSize), {290, 60})),
      noticeImage(AddFullMark(ui, node, "warehouse_full", FromTopLeft({340, 216}, kSize))),
      levelButton(
          AddLevelButton(ui, node, "warehouse_upgrade", "icons/warehouse", FromTopLeft({640, 70}, kSize))),
      storageUpgradePopup(popups.AddChild("warehouse_upgrade_popup")
                              .Add<UpgradePopup>(ui, kWarehouseTitle, "workshop/warehouse",
                                                 std::vector{kLevelStat, kStorageStat})) {
  // The whole building and its level button open the same popup.
  for (Button* button : std::array<Button*, 2>{&MakeButton(ui, node), &levelButton}) {
    button->tapped.Connect(*this, [this] {
      storageUpgradePopup.Show();
      FillPopup();
    });
  }
  storageUpgradePopup.sheet.button.tapped.Connect(*this, [this] { UpgradeStorage(); });
  player.warehouse.changed.Connect(*this, [this] { UpgradeAdapt(); });
  // This first call sets dtStorageSpec, which is null until then and which the popup and the price
  // follow.
  UpgradeAdapt();
  noticeImage.SetActive(false);  // It first speaks up when the stock changes.
}

int StorageManager::BoxCount(const BigInt& total, int limit, int boxes) {
  if (total <= 0) return 0;
  // With a limit of 100 and 10 boxes, each box stands for 10 toys. A limit below the number of
  // boxes would divide down to 0, so a box stands for at least one toy.
  const BigInt filled = total / std::max(limit / boxes, 1);
  // 35 toys give 3 boxes, and 4 toys give 0, raised to 1. A huge stock is cut to the number of
  // boxes while still a BigInt, so just a small number is turned into an int.
  return filled >= boxes ? boxes : std::max(int(filled), 1);
}

void StorageManager::UpgradeAdapt() {
  dtStorageSpec = ui.dt.FindStorageSpecByLv(player.data.storageLv);
  const BigInt total = player.warehouse.GetTotalStorageToyCount();
  const int limit = dtStorageSpec->StorageLimitValue;
  countText.text = fmt::format("{}/{}", total.str(), limit);
  levelButton.label.text = LevelText(ui.dt, dtStorageSpec->Lv);
  const int boxCount = BoxCount(total, limit, int(boxObj.size()));
  for (int i = 0; i < std::ssize(boxObj); ++i) boxObj[i]->SetActive(i < boxCount);
  // Holding exactly the limit already counts as full.
  noticeImage.SetActive(limit <= total);
}

std::optional<Price> StorageManager::UpgradePrice() const {
  // The next row serves as a yes or no; the price itself is in the current row.
  return PriceOf(*dtStorageSpec, ui.dt.FindStorageSpecByLv(dtStorageSpec->Lv + 1));
}

void StorageManager::UpgradeStorage() {
  if (!Pay(player, UpgradePrice())) return;
  player.warehouse.StorageUpgrade();
  // The row must be the new level's before the popup is filled from it.
  UpgradeAdapt();
  FillPopup();
  storageUpgradePopup.Celebrate();
}

void StorageManager::FillPopup() {
  const DT::StorageSpec& row = *dtStorageSpec;
  storageUpgradePopup.sheet.Fill(
      {NumberChange(row.Lv, row.Lv + 1), NumberChange(row.StorageLimitValue, row.NextStorageLimitValue)},
      PriceText(ui.dt, UpgradePrice()));
}

}  // namespace quillmart
