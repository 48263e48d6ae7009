#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace quillmart {

/// Seeded random numbers: one seed gives one run, on every standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : generator(seed) {}

  /// From `low` up to but without `high`; `low` when the range is empty.
  int Range(int low, int high) {
    return high <= low ? low : int(low + int64_t(generator() % uint64_t(int64_t(high) - low)));
  }
  float Between(float low, float high) { return low + (high - low) * float(generator() >> 40) / (1 << 24); }

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return *std::next(std::begin(list), Range(0, int(std::size(list))));
  }

 private:
  std::mt19937_64 generator;
};

}  // namespace quillmart
