/*
 * Builds the node tree of the store scene: a movable root with eight screens, and fixed layers
 * beside it. Members are initialised in the order the header declares them, so the root exists
 * before its screens and the shop before its layers.
 */
#include "shell/main_scene/store_layout.h"

namespace quillmart {
namespace {

Node& AddLayer(Node& parent, std::string name) {
  return parent.AddChild(std::move(name), {0, 0}, kCanvasSize);
}

Node& AddScreen(Node& guideObject, std::string name, Vec2 guidePosition) {
  // The opposite of the root's position for this screen, so that the two cancel out: the root at
  // 4000 brings the street, at -4000, to 0.
  Node& screen = guideObject.AddChild(std::move(name), -guidePosition, kCanvasSize);
  screen.clips = true;
  return screen;
}

}  // namespace

// The root starts on the street, as does the swipe controller's state.
StoreLayout::StoreLayout(Node& scene)
    : guideObject(scene.AddChild("guide", mainPosition)),
      street(AddScreen(guideObject, "street_screen", mainPosition)),
      shop(AddScreen(guideObject, "shop_screen", storePosition)),
      workshop(AddScreen(guideObject, "workshop_screen", workshopPosition)),
      myRoom(AddScreen(guideObject, "my_room_screen", myroomPosition)),
      costumeBoxes(AddScreen(guideObject, "costume_boxes_screen", costumeProductPosition)),
      toyTown(AddScreen(guideObject, "toy_town_screen", treeoutToyStorage)),
      collection(AddScreen(guideObject, "collection_screen", collectPosition)),
      market(AddScreen(guideObject, "market_screen", inappPurchasePosition)),
      shopFloors(AddLayer(shop, "floors_layer")),
      shopBoard(AddLayer(shop, "board_layer")),
      shopFront(AddLayer(shop, "front_layer")),
      shopDrag(AddLayer(shop, "drag_layer")),
      menus(AddLayer(scene, "menus")),
      topBar(AddLayer(scene, "top_bar_layer")),
      hints(AddLayer(scene, "hints")),
      popups(AddLayer(scene, "popups")),
      flyingIcons(AddLayer(scene, "flying_icons")),
      dialogue(AddLayer(scene, "dialogue_layer")) {}

}  // namespace quillmart
