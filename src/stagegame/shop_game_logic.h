#pragma once

#include "stagegame/game_controller.h"
#include "stagegame/toy_product_tap_list_view.h"
#include "stagegame/toy_shooter.h"

namespace quillmart {

class DebugPlayerManager;
class StoreAvatarManager;

/// The stage game's scene: one shop floor over the product list and the upgrades. What the upgrades do to
/// the player's record is undone when the scene ends.
class ShopGameLogic : public Component {
 public:
  ShopGameLogic(Node& node, Ui& ui, DebugPlayerManager& player, const PlayerHandler& account,
                StreamingAssetsImageLoder& spriteLoader);

  Signal<> mainWanted;

 private:
  struct View {
    StoreAvatarManager& clerks;
    Stage& stage;
    ToyShooter& toyShooter;
    ToyProductTapListView& products;
    ScrollView_H& upgradeScrollView;
    Button& back;
    GameController& gc;
  };
  View BuildView(StreamingAssetsImageLoder& spriteLoader);

  void Start() override;
  void BorrowRecord();
  void MakeUpgradeSlot();

  Ui& ui;
  DebugPlayerManager& player;
  const PlayerHandler& account;
  View view;
};

}  // namespace quillmart
