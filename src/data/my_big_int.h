#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace quillmart {

/// A developer's amount of fixed width: slot i is worth 1000 to the power i. The game's gold has no limit
/// and does not use it.
class MyBigInt {
 public:
  using Slots = std::array<int, 11>;

  void SetValueToIndxe(int value, int unitIndex) { valArray.at(unitIndex) = value; }
  void SetValArray(const Slots& val) { valArray = val; }

  /// "1.5K"; without the tenths when the slot below the highest is 0.
  std::string GetStringValueWithUnit() const;

 private:
  Slots valArray{};
};

/// Holds a sample amount for the developer scene.
class MyBigintHelper : public Component {
 public:
  explicit MyBigintHelper(Node& node) : Component(node) { amount.SetValArray({500, 500, 500}); }

  MyBigInt amount;
};

}  // namespace quillmart
