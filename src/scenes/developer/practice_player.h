#pragma once

#include "scenes/game.h"

namespace quillmart {

/// A new player who lives as long as the page and is never saved, for pages that earn or use up things.
DebugPlayerManager& AddPracticePlayer(Node& page, Game& game);

}  // namespace quillmart
