/*
 * Builds the shop floors and wires them to orders, the showcase and fever. A kept toy goes from
 * the keep slot to the showcase, and a toy added there makes the orders reload. Customer arrivals
 * set the orders up, while orders and scroller tell each other which floor to show. It needs the
 * scroller, reward icons and world timer from AddShell, and the board and keep slot from
 * AddResearch.
 */
#include "research/board/research_toy_keep_slot.h"
#include "scenes/store/store_scene.h"
#include "shell/main_scene/scroll_contor.h"
#include "shell/top_bar/reward_icons.h"
#include "store/fever/fever_board.h"
#include "store/orders/order_popup.h"

namespace quillmart {
namespace {

void ThrowRewardsOf(StoreSellSlot& slot, RewardIcons& icons) {
  // The handler captures the slot's node, not the slot, and draws new random numbers for each
  // reward: the first between -3 and 3, the second between 2 and 3.
  slot.rewardDropped.Connect(icons, [&icons, &floor = slot.node](RewardCode code, Vec2 at) {
    Random& random = floor.world.effectsRandom;
    icons.ThrowOrderReward(code, floor, at, {random.Between(-3, 3), random.Between(2, 3)});
  });
}

}  // namespace

void StoreScene::AddStoreFloor() {
  Node& shop = layout.shopFloors;
  StoreSellSlotManager::Floors floors;
  // The slot manager takes this array in its constructor, so each place is filled first.
  for (int i = 0; i < kFloorsPerBuilding; ++i) floors[i] = &floorScroll->Floor(i);
  storeController =
      &shop.AddChild("arrivals", FromTopLeft({1160, 306}), {190, 72}).Add<StoreController>(player);
  sellSlots = &shop.Add<StoreSellSlotManager>(ui, player, progress, *storeController, *worldTimer, floors,
                                              layout.popups);
  for (int i = 0; i < kFloorsPerBuilding; ++i) ThrowRewardsOf(sellSlots->GetSlot(i), *rewardIcons);

  auto& shelf = shop.AddChild("showcase", FromTopLeft({720, 1115}), {1440, 170}).Add<ShowcaseShelf>(ui);
  Node& flights = shop.AddChild("hand_over", FromTopLeft({720, 725}), {1440, 950});
  flights.clips = true;
  showcase = &flights.Add<ShowcaseManager>(ui, player, shelf);
  keepSlot->toyKept.Connect(*this, [this](StoreResearchToy& toy) { showcase->AddToy(toy.Id()); });

  auto& feverPopup = layout.popups.AddChild("fever_popup").Add<FeverPopup>(ui, progress);
  auto& fever = layout.shopFront.AddChild("fever", FromTopLeft({320, 1252}), {600, 95})
                    .Add<FeverBoard>(ui, player, progress, feverPopup);
  fever.bundleWanted.Connect(*this, [this] { board->CreateBundle(); });
  // The board is made before the sell slots exist, so its question is hooked up here and passed to
  // them on each call.
  board->checkBundleTutorial = [this] { return sellSlots->checkBundleTutorial(); };

  auto& rewardPopup =
      layout.popups.AddChild("order_reward_popup").Add<OrderRewardPopup>(ui, player, *showcase);
  orderPopup =
      &layout.shopFront.AddChild("orders").Add<OrderPopup>(ui, player, progress, *sellSlots, rewardPopup);
  storeController->customerArrived.Connect(*this, [this] { orderPopup->Init(); });
  showcase->toyAdded.Connect(*this, [this] { orderPopup->Reload(); });
  orderPopup->floorWanted.Connect(*this, [this](int index) { floorScroll->ShowFloor(index); });
  floorScroll->floorShown.Connect(*this, [this](int index) { orderPopup->SetFloorInView(index); });
  sellSlots->firstFloorWanted.Connect(*this, [this] {
    orderPopup->SlideHide();
    // The orders slide away in either case; the scroller is only asked to move when another floor
    // is showing.
    if (floorScroll->ShownFloor() != 0) floorScroll->ShowFloor(0);
  });
}

}  // namespace quillmart
