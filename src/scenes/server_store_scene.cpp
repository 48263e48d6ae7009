#include "scenes/game.h"
#include "scenes/scene_builders.h"

namespace quillmart {

void BuildServerStoreScene(Node&, Game&) {}

}  // namespace quillmart
