#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace quillmart {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr int kStepsPerSecond = 60;
constexpr Seconds kStep{1.0 / kStepsPerSecond};
/// The length of a step as a plain number, for speeds.
constexpr float kFrameTime = 1.f / kStepsPerSecond;

/// Game time follows the time scale; real time never stops.
enum class Clock { Game, Real };

/// A wait ends at the first step at or after its length, and never in the step that began it.
inline int StepsIn(Seconds length) {
  constexpr double kRoundingSlack = 1e-3, kLongest = 1e9;
  return int(std::clamp(std::ceil(length.count() * kStepsPerSecond - kRoundingSlack), 1.0, kLongest));
}

}  // namespace quillmart
