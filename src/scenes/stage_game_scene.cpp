#include "scenes/game.h"
#include "scenes/scene_builders.h"

namespace quillmart {

void BuildStageGameScene(Node&, Game&) {}

}  // namespace quillmart
