#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmart {

class DTHandler;

/// Gold without a limit: groups from 0 to 999, the least significant first. It may end in zero groups.
using GoldAmount = std::vector<int>;

/// A price, reward or wage: `value` times 1000 to the power `unit`.
struct AmountPair {
  int value = 0;
  int unit = 0;

  bool operator==(const AmountPair&) const = default;
};

namespace Gold {

constexpr int kBase = 1000;

/// Adds a value of any size at a unit, carrying and borrowing. The amount grows to reach the unit and
/// never gets shorter; taking more than it holds leaves zeros.
void Add(GoldAmount& amount, int64_t value, int unit);
void Subtract(GoldAmount& amount, const GoldAmount& taken);
GoldAmount Of(int64_t value, int unit);
GoldAmount Times(const GoldAmount& amount, int factor);
/// Brings groups of 1000 or more back into range.
inline GoldAmount Carried(const GoldAmount& amount) { return Times(amount, 1); }
/// Without zero groups at the top, but with one group at least.
GoldAmount Trimmed(GoldAmount amount);
std::strong_ordering Compare(const GoldAmount& left, const GoldAmount& right);
bool IsZero(const GoldAmount& amount);
/// The last group with its unit.
AmountPair TopGroup(const GoldAmount& amount);

/// "999" for one group, else the top group, its tenths and its unit code: "12.5K". Zero groups at the top
/// are shown, so trim first where they should not be.
std::string Text(const GoldAmount& amount, const DTHandler& lookup);

// A product of 1000 or more moves up one unit and drops its remainder.
AmountPair DoubleGoldvalue(AmountPair pair);
AmountPair PentaGoldvalue(AmountPair pair);

}  // namespace Gold
}  // namespace quillmart
