#include "scenes/game.h"
#include "scenes/scene_builders.h"

namespace quillmart {

void BuildTitleScene(Node&, Game&) {}

}  // namespace quillmart
