#pragma once

#include "shell/ui/upgrade_popup.h"
#include "store/production/price.h"

namespace quillmart {

/// The warehouse in the yard, which shows how full it is. Its limit refuses nothing.
class StorageManager : public Component {
 public:
  static constexpr Vec2 kSize{680, 430};

  StorageManager(Node& node, Ui& ui, DebugPlayerManager& player, Node& popups);

  /// How many of `boxes` stand for that many toys: none for none, and otherwise at least one.
  static int BoxCount(const BigInt& total, int limit, int boxes);

 private:
  void UpgradeAdapt();
  void UpgradeStorage();
  void FillPopup();
  std::optional<Price> UpgradePrice() const;

  Ui& ui;
  DebugPlayerManager& player;
  std::vector<Node*> boxObj;
  Text& countText;
  Node& noticeImage;
  FaceButton& levelButton;
  UpgradePopup& storageUpgradePopup;
  const DT::StorageSpec* dtStorageSpec = nullptr;
};

}  // namespace quillmart
