#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

class StoreAvatarManager;
struct PlayerData;

/// A free upgrade of the stage game. It changes the record in memory only.
class UpgradeCell : public Component {
 public:
  UpgradeCell(Node& node, Ui& ui, const DT::StoreUpgrade& storeUpgrade, PlayerData& data,
              StoreAvatarManager& clerks);

  void Upgrade();

 private:
  void SetTitle();

  Ui& ui;
  const DT::StoreUpgrade& storeUpgrade;
  PlayerData& data;
  StoreAvatarManager& clerks;
  Text& title;
  FaceButton& button;
  int lv = 1;
};

}  // namespace quillmart
