#include "scenes/game.h"
#include "scenes/scene_builders.h"

namespace quillmart {

void BuildToyDrawScene(Node&, Game&) {}

}  // namespace quillmart
