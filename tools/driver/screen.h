#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

// What a player can see of a world, and where a finger would reach it.
namespace quillmart {

struct Sighting {
  /// The text that the node shows, or else the first that one of its descendants shows.
  std::optional<std::string> Words() const;
  /// A point at which a press lands on the node, on something inside it, or on the button it is part of.
  std::optional<Vec2> Reach() const;
  /// Whether a tap on it would do something.
  bool IsTappable() const;

  Node* node;
  Rect area;  ///< The part of it that is on screen.
};

/// Every node on screen, back to front.
std::vector<Sighting> LookAt(const World& world);

/// Whether the node has that name; "popup/ok" means an "ok" anywhere inside a "popup".
bool IsCalled(const Node& node, std::string_view path);

}  // namespace quillmart
