/*
 * Builds the hub, a menu of four large buttons that each lead to another scene. The buttons come
 * from a constant table, so adding a road means adding a row and checking that the column still
 * fits. A tap loads the row's scene, after setting the endless mode if that scene is the counter
 * game.
 */
#include "scenes/game.h"
#include "scenes/scene_builders.h"
#include "server/server_link.h"
#include "shell/scene_names.h"
#include "shell/ui/doll.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

struct Road {
  const char* name;
  const char* icon;
  TextId title, note;
  theme::Tone tone;
  // Compared by address when a button is tapped, so a row must use the constant from scenes and
  // not a literal with the same text.
  const char* scene;
};

constexpr std::array<Road, 4> kRoads{{
    {"hub_store", "icons/shop", TextId{101141}, TextId{101142}, theme::kCoral, scenes::kStore},
    {"hub_stage_game", "icons/stage_game", TextId{101143}, TextId{101144}, theme::kMint, scenes::kStageGame},
    {"hub_toy_draw", "icons/toy_draw", TextId{101145}, TextId{101146}, theme::kLilac, scenes::kToyDraw},
    {"hub_server_store", "icons/server", TextId{101147}, TextId{101148}, theme::kSky, scenes::kServerStore},
}};

Button& AddRoadButton(Ui& ui, Node& scene, const Road& road, float y) {
  FaceButton& button =
      AddButton(ui, scene, road.name, FromTopLeft({720, y}), {1040, 270}, {.tone = road.tone});
  AddIcon(AddBox(button.node, "plate", {-370, 8}, {196, 196}, theme::kSlot).node, road.icon, {0, 4}, 148);
  AddLabel(ui, button.node, "title", road.title, {120, 52}, {700, 96},
           theme::kTitle.Sized(72).Aligned(Align::Left));
  AddLabel(ui, button.node, "note", road.note, {124, -40}, {692, 64}, theme::kLabel.Aligned(Align::Left));
  return button;
}

}  // namespace

void BuildHubScene(Node& scene, Game& game) {
  game.music.PlayBgmSound(BgmType::Main);
  AddBackdrop(scene, "hub/backdrop");
  AddRibbon(game.ui, scene, TextId{101140}, FromTopLeft({720, 400}), 1100);
  scene.AddChild("pomi", FromTopLeft({720, 2135}), {448, 560}).Add<Doll>(0).SetMood(ClerkMood::Laugh);
  float y = 690;
  for (const Road& road : kRoads) {
    // The handler may keep a reference to the road because kRoads lasts as long as the program.
    AddRoadButton(game.ui, scene, road, y).tapped.Connect(scene, [&game, &road] {
      // The hub's counter game is the endless one, whatever was played last.
      if (road.scene == scenes::kStageGame) game.server.handler.gameMode = PlayerHandler::GameMode::Infinity;
      game.world.LoadScene(road.scene);
    });
    // The centres fall at 690, 1000, 1310 and 1620, which leaves 40 between buttons 270 tall.
    y += 310;
  }
}

}  // namespace quillmart
