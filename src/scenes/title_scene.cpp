#include "scenes/game.h"
#include "scenes/scene_builders.h"

namespace quillmart {

void BuildTitleScene(Node&, Game& game) {
  if (!game.preferences.GetString("systemLanguage").empty()) return;
  game.preferences.SetString("systemLanguage", game.options.deviceIsKorean ? "Korean" : "English");
}

}  // namespace quillmart
