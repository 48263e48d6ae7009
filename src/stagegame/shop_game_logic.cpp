/*
 * Runs the stage game's scene: it connects the parts that BuildView made, then starts the clerks,
 * the upgrade cells, the game and the music. Taps in the product list go to the shooter, and both
 * the back button and the end of the game emit mainWanted. The upgrade cells work on the player's
 * own record, so BorrowRecord notes its values first.
 */
#include "stagegame/shop_game_logic.h"

#include "engine/scene/world.h"
#include "stagegame/upgrade_cell.h"
#include "store/older_layouts/store_avatar_manager.h"

namespace quillmart {

// BuildView uses ui, player and account, so view has to stay declared after them.
ShopGameLogic::ShopGameLogic(Node& node, Ui& ui, DebugPlayerManager& player, const PlayerHandler& account,
                             StreamingAssetsImageLoder& spriteLoader)
    : Component(node), ui(ui), player(player), account(account), view(BuildView(spriteLoader)) {
  view.products.toyTouched.Connect(
      *this, [this](const DtToy& toy, Vec2 at) { view.toyShooter.ToyMoveToCounter(toy, at); });
  for (Signal<>* wayOut : {&view.back.tapped, &view.gc.ended})
    wayOut->Connect(*this, [this] { mainWanted.Emit(); });
}

void ShopGameLogic::Start() {
  BorrowRecord();
  view.clerks.InitAvatarManager();
  MakeUpgradeSlot();
  view.gc.Init(account.gameMode);
  ui.music.PlayBgmSound(BgmType::ShopGame_CommonBgm);
}

void ShopGameLogic::BorrowRecord() {
  PlayerData& data = player.data;
  const auto upgraded = [&data] {
    return std::tie(data.speed, data.showcaseChargeValue, data.avatarCount, data.customerSlotCount);
  };
  // The type is spelled out to copy the values. With auto, the tuple from std::tie would hold
  // references, and putting it back would change nothing.
  const std::tuple<float, float, int, int> before = upgraded();
  node.world.sceneEnding.Connect(*this, [upgraded, before] { upgraded() = before; });
  // Level 1 of the clerk upgrade is one clerk.
  data.avatarCount = 1;
}

void ShopGameLogic::MakeUpgradeSlot() {
  const int typeCount = ui.dt.GetTypeCount();
  // Types count from 1, and one without a row for level 1 gets no cell.
  for (int type = 1; type <= typeCount; ++type) {
    if (const DT::StoreUpgrade* row = ui.dt.GetStoreUpgradeByTypeIdNLv(type, 1))
      view.upgradeScrollView.AddSlot(fmt::format("upgrade_{}", type))
          .Add<UpgradeCell>(ui, *row, player.data, view.clerks);
  }
}

}  // namespace quillmart
