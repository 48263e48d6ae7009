#pragma once

#include <vector>

namespace quillmart {

/// Counts steps, and says when a round of them is full.
class StepCounter {
 public:
  static constexpr int kModelSecond = 60;
  static constexpr int kTick = 10;

  explicit StepCounter(int stepsPerRound) : stepsPerRound(stepsPerRound) {}

  bool Step() { return ++steps % stepsPerRound == 0; }
  int Rounds() const { return steps / stepsPerRound; }

 private:
  int stepsPerRound;
  int steps = 0;
};

struct VirtualCustomerWishList {
  int toyID = 0;
  int toyCount = 0;
};

/// Toys that have arrived in an order box.
struct VirtualBoxLogData {
  int toyID = 0;
  int count = 0;
  bool operator==(const VirtualBoxLogData&) const = default;
};

/// The receipt of a served customer.
struct VirtualToyBoxLog {
  VirtualCustomerWishList wishList;
  std::vector<VirtualBoxLogData> logDataList;
};

/// How a served customer leaves.
enum class Expression { MixedToys = 2, OneKindOfToy = 3 };

}  // namespace quillmart
