/*
 * Adds the mascot's room and the costume shop to the store scene, and runs Init on each whenever
 * its screen is shown. Picking a country in the room sets up the store and the selling slots'
 * avatars again.
 */
#include "mascot/costume_boxes/costume_shop.h"
#include "mascot/my_room/my_room_logic.h"
#include "scenes/store/store_scene.h"
#include "shell/main_scene/main_scene_logic.h"
#include "store/slots/store_sell_slot_manager.h"

namespace quillmart {

void StoreScene::AddMascot() {
  auto& myRoom = layout.myRoom.Add<MyRoomLogic>(ui, player, layout.popups);
  auto& costumeShop = layout.costumeBoxes.Add<CostumeShop>(ui, player, game.platform.ads, layout.popups);
  mainScene->screenShown.Connect(*this, [&myRoom, &costumeShop](Screen screen) {
    if (screen == Screen::MyRoom) myRoom.Init();
    if (screen == Screen::CostumeBoxes) costumeShop.Init();
  });
  myRoom.countryPicked.Connect(*this, [this] {
    storeController->Init();
    sellSlots->InitSellAvatarData();
  });
}

}  // namespace quillmart
