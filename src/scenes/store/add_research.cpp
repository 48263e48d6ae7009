#include "research/board/count_display.h"
#include "research/board/research_toy_keep_slot.h"
#include "research/board/slot_upgrade_popups.h"
#include "research/town/deco_purchase_popup.h"
#include "research/town/research_toy_scene_logic.h"
#include "scenes/store/store_scene.h"

namespace quillmart {

void StoreScene::AddResearch() {
  Node& shop = layout.shopBoard;
  AddImage(shop, "wallpaper", "shop/wallpaper", FromTopLeft({720, 1750}), {1440, 1100});
  AddImage(shop, "bottom_bar", "shop/bottom_bar", FromTopLeft({720, 2400}), {1440, 320});
  board = &shop.AddChild("research_board", FromTopLeft({720, 1746}))
               .Add<ResearchToyPositionManager>(layout.shopDrag, ui, player, progress);
  keepSlot =
      &shop.AddChild("keep_slot", FromTopLeft({1230, 2380})).Add<ResearchToyKeepSlot>(ui, *board, progress);

  auto& slotPopup = layout.popups.AddChild("slot_popup").Add<ResearchSlotUpgradePopup>(ui, player);
  slotPopup.purchased.Connect(*board, [this] { board->InitSlot(); });
  shop.AddChild("board_counter", FromTopLeft({1262, 1253}))
      .Add<ResearchToyCountDisplay>(ui, player)
      .button.tapped.Connect(slotPopup, [&slotPopup] { slotPopup.CustomeShow(); });

  auto& town =
      layout.toyTown.AddChild("toy_town", {0, 0}, kCanvasSize).Add<ResearchToySceneLogic>(ui, player, *board);
  town.node.SendToBack();
  auto& decoShop = layout.popups.AddChild("decoration_popup").Add<DecoPurchasePopup>(ui, player);
  town.shopWanted.Connect(decoShop, [&decoShop] { decoShop.Show(); });
  decoShop.purchased.Connect(town, [&town](int index) { town.ShowDecoItem(index); });
}

}  // namespace quillmart
