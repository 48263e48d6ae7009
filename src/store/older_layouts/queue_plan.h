#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace quillmart {

/// Where things are in a room with three lines of customers, who come from the right and leave to the left.
struct QueuePlan {
  static constexpr int kLines = 3;

  Vec2 entrance;  ///< On the aisle, which runs between the buy spots and the wait spots.
  Vec2 exit;
  std::array<Vec2, kLines> buySpots;
  Vec2 buyToWait;  ///< From a buy spot to its wait spot: to the right and down.
};

}  // namespace quillmart
