#include "scenes/store/store_scene.h"
#include "store/fever/fever_board.h"
#include "store/orders/order_popup.h"

namespace quillmart {

void StoreScene::AddStoreFloor() {
  Node& window = layout.shopFloors.AddChild("floors_window", FromTopLeft({720, 705}), StoreSellSlot::kSize);
  window.clips = true;
  Node& content = window.AddChild("content");
  StoreSellSlotManager::Floors floors;
  for (int i = 0; i < kFloorsPerBuilding; ++i) floors[i] = &content.AddChild("floor", {0, 650 * i});

  storeController = &layout.shopFloors.AddChild("arrivals", FromTopLeft({1160, 308}), {190, 72}).Add<StoreController>(player);
  sellSlots = &layout.shopFloors.Add<StoreSellSlotManager>(ui, player, progress, *storeController, floors, layout.popups);

  auto& shelf = layout.shopFloors.AddChild("showcase", FromTopLeft({720, 1115}), {1440, 170}).Add<ShowcaseShelf>(ui);
  Node& flights = layout.shopFloors.AddChild("hand_over", FromTopLeft({720, 725}), {1440, 950});
  flights.clips = true;
  showcase = &flights.Add<ShowcaseManager>(ui, player, shelf);

  auto& feverPopup = layout.popups.AddChild("fever_popup").Add<FeverPopup>(ui, progress);
  layout.shopFront.AddChild("fever", FromTopLeft({320, 1252}), {600, 95}).Add<FeverBoard>(ui, player, progress, feverPopup);

  auto& rewardPopup = layout.popups.AddChild("order_reward_popup").Add<OrderRewardPopup>(ui, player, *showcase);
  orderPopup = &layout.shopFront.AddChild("orders").Add<OrderPopup>(ui, player, progress, *sellSlots, rewardPopup);
  storeController->customerArrived.Connect(*this, [this] { orderPopup->Init(); });
  showcase->toyAdded.Connect(*this, [this] { orderPopup->Reload(); });
  sellSlots->firstFloorWanted.Connect(*this, [this] { orderPopup->SlideHide(); });
  orderPopup->floorWanted.Connect(*this, [&content](int index) { content.position.y = -650 * index; });
}

}  // namespace quillmart
