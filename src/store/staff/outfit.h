#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/doll.h"
#include "shell/ui/ui.h"

namespace quillmart {

/// Draws the pieces that the avatar wears over the layers of a doll of the same set.
void DrawOutfit(Doll& doll, const Ui& ui, const Wardrobe& wardrobe, const Packet::Avatar& avatar);

}  // namespace quillmart
