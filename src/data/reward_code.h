#pragma once

namespace quillmart {

/// What a quest, achievement, letter or product pays. Only gold comes with a unit.
enum class RewardCode { Gold = 1, Choco, Fuel, Exp, Fever };

}  // namespace quillmart
