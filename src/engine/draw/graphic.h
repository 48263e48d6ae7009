#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/draw/bitmap.h"
#include "engine/scene/node.h"

namespace quillmart {

class SpriteLibrary;
class Typesetter;

/// A running hash that tells one picture from another.
struct Fingerprint {
  uint64_t value = 0;

  Fingerprint operator+(uint64_t part) const {
    const uint64_t mixed = (std::rotl(value, 23) + part + 1) * 0x9E3779B97F4A7C15;
    return {mixed ^ (mixed >> 29)};
  }
  Fingerprint operator+(int part) const { return *this + uint64_t(part); }
  Fingerprint operator+(float part) const { return *this + uint64_t(std::bit_cast<uint32_t>(part)); }
  Fingerprint operator+(Color part) const { return *this + uint64_t(std::bit_cast<uint32_t>(part)); }
  Fingerprint operator+(Vec2 part) const { return *this + part.x + part.y; }
  Fingerprint operator+(std::string_view part) const {
    return *this + uint64_t(std::hash<std::string_view>{}(part));
  }
};

/// What a node looks like. It is painted once for each size at which it is shown, and then only copied.
class Graphic : public Component {
 public:
  struct Tools {
    const SpriteLibrary& sprites;
    Typesetter& typesetter;
  };

  explicit Graphic(Node& node) : Component(node) { node.graphic = this; }

  /// Covers everything that `Paint` depends on, apart from the node's size.
  virtual Fingerprint Identify() const = 0;
  /// The picture, to be centred on the node, at `density` pixels for each canvas unit.
  virtual Bitmap Paint(const Tools& tools, float density) const = 0;
  /// The colour of a picture that is just a filled rectangle, and so needs no painting.
  virtual std::optional<Color> PlainFill() const { return std::nullopt; }

  Color tint;       ///< Multiplies the picture; black gives a silhouette.
  float flash = 0;  ///< 1 washes it out to white.

  /// The renderer's notes: while the scale changes it reuses the picture of the last scale at rest.
  struct {
    float resting = 1;
    float last = 0;
    int stillFrames = 0;
  } scaleHistory;
};

}  // namespace quillmart
