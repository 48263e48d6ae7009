#include "scenes/game.h"
#include "scenes/scene_builders.h"

namespace quillmart {

void BuildHubScene(Node&, Game&) {}

}  // namespace quillmart
