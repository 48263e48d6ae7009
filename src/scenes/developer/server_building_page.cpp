/*
 * Shows the building that the game server's handler finds under group id 1, between a street
 * backdrop and a roof with a server icon.
 */
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "server/server_link.h"
#include "store/world/ui_building_display.h"

namespace quillmart {

void BuildServerBuildingPage(Node& page, Game& game) {
  AddBackdrop(page, "street/korea");
  page.Add<UIBuildingDisplay>(game.ui, game.server.handler.FindBuildingByGroupID(1));
  AddImage(page, "roof", "building/korea_roof", FromTopLeft({720, 540}), {960, 240});
  AddIcon(page, "icons/server", FromTopLeft({720, 570}), 84);
}

}  // namespace quillmart
