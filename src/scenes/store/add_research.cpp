/*
 * Builds the research side of the store scene: the board, the making of toys, the toy town, the
 * collection book and the timed buffs. The board is the hub of it, as the other parts either take
 * it or listen to its signals. Popups go under the shared popup layer, while the parts that open
 * them sit on their own screens. The menus, main scene and reward icons must already exist when
 * this runs.
 */
#include "research/board/count_display.h"
#include "research/board/research_toy_keep_slot.h"
#include "research/board/slot_upgrade_popups.h"
#include "research/buffs/ad_buff_popup.h"
#include "research/collection/collect_scene_logic.h"
#include "research/creation/purchase_toy_manager.h"
#include "research/creation/research_toy_gen_button.h"
#include "research/creation/research_toy_manager.h"
#include "research/town/deco_purchase_popup.h"
#include "research/town/research_toy_scene_logic.h"
#include "scenes/store/store_scene.h"
#include "shell/main_scene/main_scene_logic.h"
#include "shell/top_bar/reward_icons.h"

namespace quillmart {

// AddBoard has to come first, because it sets the board pointer that the next three steps use.
// AddBuffs sets revenueBuff, which AddRewards needs later.
void StoreScene::AddResearch() {
  AddBoard();
  AddToyCreation();
  AddToyTown();
  AddCollectionBook();
  AddBuffs();
}

void StoreScene::AddBoard() {
  Node& shop = layout.shopBoard;
  AddImage(shop, "wallpaper", "shop/wallpaper", FromTopLeft({720, 1750}), {1440, 1100});
  AddImage(shop, "bottom_bar", "shop/bottom_bar", FromTopLeft({720, 2400}), {1440, 320});
  board = &shop.AddChild("research_board", FromTopLeft({720, 1746}))
               .Add<ResearchToyPositionManager>(layout.shopDrag, ui, player, progress);
  // The board only reports where a coin was thrown from; the reward icons make it fly, on their
  // own layer.
  board->coinThrown.Connect(*rewardIcons, [this](Vec2 from) {
    rewardIcons->DropToyReward(RewardCode::Gold, layout.flyingIcons, from);
  });
  keepSlot =
      &shop.AddChild("keep_slot", FromTopLeft({1240, 2380})).Add<ResearchToyKeepSlot>(ui, *board, progress);

  auto& popup = layout.popups.AddChild("slot_popup").Add<ResearchSlotUpgradePopup>(ui, player);
  // The popup handles the purchase, and the board then has to set up its slots again to take in
  // the new one.
  popup.purchased.Connect(*board, [this] { board->InitSlot(); });
  auto& counter =
      shop.AddChild("board_counter", FromTopLeft({1262, 1253})).Add<ResearchToyCountDisplay>(ui, player);
  counter.button.tapped.Connect(popup, [&popup] { popup.CustomeShow(); });
}

void StoreScene::AddToyCreation() {
  AdManager& ads = game.platform.ads;
  layout.shopBoard.AddChild("research", FromTopLeft({720, 2372}))
      .Add<ResearchToyGenButton>(ui, player, *board, progress, ads, /*sceneHasTutorial=*/true);
  auto& instantPopup = layout.popups.AddChild("instant_popup").Add<InstanceGenPopup>(ui, player, ads);
  layout.shopDrag.AddChild("instant").Add<PurchaseToyManager>(ui, player, *board, instantPopup);

  auto& newToyPopup = layout.popups.AddChild("new_toy_popup").Add<NewResearchToyPopup>(ui, progress);
  auto& finds = layout.shopBoard.Add<ResearchToyManager>(player, newToyPopup);
  // A new toy can come from the board or from a merge in the collection. Both signals lead to the
  // same popup, so a find is announced the same way from either.
  for (Signal<const Packet::Toy&>* found : {&board->newToyCreated, &player.collection.newToyMerged})
    found->Connect(finds, [&finds](const Packet::Toy& toy) { finds.ShowNewResearchPopup(toy); });
}

void StoreScene::AddToyTown() {
  auto& town =
      layout.toyTown.AddChild("toy_town", {0, 0}, kCanvasSize).Add<ResearchToySceneLogic>(ui, player, *board);
  layout.popups.AddChild("decoration_popup").Add<DecoPurchasePopup>(ui, player, town);
}

void StoreScene::AddCollectionBook() {
  auto& book = layout.collection.AddChild("collection_book", {0, 0}, kCanvasSize)
                   .Add<CollectSceneLogic>(ui, player, progress);
  board->collectionWanted.Connect(*mainScene, [this] { mainScene->TouchCollectionScene(); });
  // The handler remembers the previous screen in its own copy of last. Going from Street to
  // Collection, exchange returns Street and the book opens; going back, it returns Collection and
  // the board takes over the levels.
  mainScene->screenShown.Connect(book, [this, &book, last = Screen::Street](Screen screen) mutable {
    // Levels gained in the book count from the moment it is closed.
    if (std::exchange(last, screen) == Screen::Collection) board->AdoptCollectionLevels();
    if (screen == Screen::Collection) book.Collection();
  });
}

void StoreScene::AddBuffs() {
  auto& revenue = node.Add<BuffTimer>(player, kRevenueBuff);
  auto& speed = node.Add<BuffTimer>(player, kResearchSpeedBuff);
  revenueBuff = &revenue;
  // A buff alters what the idle profit comes to without any change to the profit object, so its
  // signal is raised by hand for those who show it.
  revenue.switched.Connect(*this, [this] { player.idleProfit.changed.Emit(); });
  auto& popup = layout.popups.AddChild("buff_popup").Add<ADBuffPopup>(ui, game.platform.ads, revenue, speed);

  // Each buff has a button on the street, and a small one beside the board.
  for (const auto& [timer, up] : {std::pair{&revenue, 1.f}, {&speed, -1.f}}) {
    // The revenue buff takes up as 1 and the speed buff as -1. The large buttons land at 112 and
    // -112, the small ones at 1386 and 1538; the sign is turned round for the small ones because
    // FromTopLeft counts downwards.
    const std::string name = fmt::format("{}_buff", timer->kind.name);
    Node& large = menus->view.rightMenu.AddChild(name, {0, up * 112}, Vec2{168});
    Node& small = layout.shopBoard.AddChild(name, FromTopLeft({63, 1462 - up * 76}), Vec2{108});
    for (Node* place : {&large, &small}) {
      // Both sizes open the one shared popup, which is told which buff to show. The timer pointer
      // is copied into the handler, as the loop's pair does not last until a tap.
      place->Add<BuffButton>(ui, *timer, place == &large).button.tapped.Connect(popup, [&popup, timer] {
        popup.CustomShow(*timer);
      });
    }
  }
}

}  // namespace quillmart
