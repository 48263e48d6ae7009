#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace quillmart {

/// How a handful of sprites flies apart and fades.
struct ParticleBurst {
  std::vector<std::string> sprites;
  std::vector<Color> tints{Color{}};
  int count = 10;
  float size = 64;
  float reach = 180;  ///< How far the fastest gets, in canvas units.
  float fall = 0;     ///< How far each has sunk by the end; negative to rise.
  Seconds length = 0.6s;
};

/// Sets off a burst as a child of `parent`. The node that it returns destroys itself at the end.
Node& Emit(Node& parent, Vec2 position, const ParticleBurst& burst);

}  // namespace quillmart
