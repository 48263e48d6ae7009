#pragma once

#include "data/text_id.h"

/// The words of the shop floor.
namespace quillmart::texts {

constexpr TextId kFloorNumber{104001};
constexpr TextId kPointsNeeded{104002};
constexpr TextId kOpenFloor{104003};
constexpr TextId kHire{104004};
constexpr TextId kHourlyWage{104005};
constexpr TextId kOnBreak{104006};
constexpr TextId kServe{104007};

}  // namespace quillmart::texts
