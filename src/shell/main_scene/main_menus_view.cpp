/*
 * Builds the menus under two parents, one for the street and one shared with the workshop, and
 * returns references to what the scene connects or moves. The two button rows are laid out by
 * small lambdas that advance a shared coordinate, so a button's place comes from the order of the
 * calls. The right menu starts without entries, and MainRightMenu moves whichever children it has
 * by then.
 */
#include "shell/main_scene/main_menus.h"

namespace quillmart {
namespace {

ToggleManager& AddScreenToggles(Ui& ui, Node& parent) {
  ToggleManager& toggles = parent.AddChild("screen_toggles", FromTopLeft({720, 318})).Add<ToggleManager>(ui);
  const auto add = [&](const char* name, const char* icon, float x) {
    toggles.Add(AddChoice(ui, toggles.node, name, {x, 0}, {136, 104}, "", icon));
  };
  // The toggles join the manager from left to right. They are 136 wide and 148 apart, which leaves
  // gaps of 12.
  add("to_street", "icons/home", -148);
  add("to_shop", "icons/bulb", 0);
  add("to_workshop", "icons/gear", 148);
  return toggles;
}

}  // namespace

MainMenus::View MainMenus::BuildView(Ui& ui) {
  Node& moons = streetMenus.AddChild("moons", {0, 0}, kCanvasSize);
  Node& contents =
      AddBox(streetMenus, "contents_menu", FromTopLeft({720, 2455}), {1520, 330}, theme::Tile(theme::kCream))
          .node;
  // Changes the fill alone and keeps the rest of the tile's style.
  contents.Get<Box>()->style.fill = theme::kPeach;
  Node& left = outerMenus.AddChild("left_menu", {-33, 0});
  // Buildings cannot be upgraded, so the price stays out of sight.
  Text& upgradePrice = AddText(streetMenus, "building_upgrade_price", {0, 0}, {300, 60});
  upgradePrice.node.SetActive(false);

  // Both start one step before the first button, because the lambdas step before they place. The
  // contents row runs -570, -342, -114, 114, 342, 570, which centres six buttons; a seventh would
  // need a new start and step.
  float y = FromTopLeft({0, 430}).y + 220, x = -570 - 228;
  const auto below = [&](const char* name, const char* icon, TextId caption) -> Button& {
    // The x of 0 does not last: the constructor moves the entries to their hidden place, and
    // MainLeftMenu slides them from there.
    return AddMenuButton(ui, left, name, icon, caption, {0, y -= 220});
  };
  const auto beside = [&](const char* name, const char* icon, TextId caption) -> Button& {
    return AddMenuButton(ui, contents, name, icon, caption, {x += 228, 44});
  };
  // Braced initialisers are evaluated from left to right, and the layout depends on it:
  // achievements come out at the top and each later call 220 lower. Reordering the members moves
  // the buttons on the screen.
  return {
      .moonGenObject = moons,
      .genPosition = moons.AddChild("moon_position", FromTopLeft({1170, 420})),
      .rightMenu = streetMenus.AddChild("right_menu", FromTopLeft({1310, 860}), {260, 480}),
      .contentsMenuObj = contents,
      .leftMenu = left,
      .screenToggles = AddScreenToggles(ui, outerMenus),
      .buildingUpgradeText = upgradePrice,
      .achievements = below("menu_achievements", "icons/trophy", TextId{101001}),
      .mail = below("menu_mail", "icons/mail", TextId{101002}),
      .worldMap = below("menu_world_map", "icons/world_map", TextId{101003}),
      .shop = below("menu_shop", "icons/shop", TextId{101004}),
      .myRoom = beside("menu_my_room", "icons/my_room", TextId{101005}),
      .costumeBoxes = beside("menu_costume_boxes", "icons/costume_box", TextId{101006}),
      .collection = beside("menu_collection", "icons/collection", TextId{101007}),
      .toyTown = beside("menu_toy_town", "icons/toy_town", TextId{101008}),
      .stageGame = beside("menu_stage_game", "icons/stage_game", TextId{101009}),
      .toyDraw = beside("menu_toy_draw", "icons/toy_draw", TextId{101010}),
  };
}

}  // namespace quillmart
