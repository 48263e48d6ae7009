/*
 * Binds a family to the manager's own record, save, tables and random source, so all families work
 * on the same data.
 */
#include "player/operations/family.h"

#include "engine/scene/world.h"
#include "player/debug_player_manager.h"

namespace quillmart {

Family::Family(DebugPlayerManager& player)
    : player(player),
      data(player.data),
      save(player.save),
      lookup(player.lookup),
      random(player.node.world.random) {}

}  // namespace quillmart
