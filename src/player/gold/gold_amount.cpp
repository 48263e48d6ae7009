/*
 * Does the arithmetic on gold held in groups of three digits. `Add` does the carrying and
 * borrowing, and `Subtract`, `Of` and `Times` are built on it, so what they produce has its groups
 * in range. `Compare` reads missing groups as zeros, and `Text` shows just the top of an amount.
 * Price pairs are scaled separately, by moving their unit.
 */
#include "player/gold/gold_amount.h"

#include <algorithm>

#include "data/dt_handler.h"

namespace quillmart::Gold {
namespace {

// Doubling 600 at unit 0 makes 1200, which becomes 1 at unit 1; the 200 is dropped.
AmountPair Multiplied(AmountPair pair, int factor) {
  const int64_t product = int64_t(pair.value) * factor;
  return product < kBase ? AmountPair{int(product), pair.unit}
                         : AmountPair{int(product / kBase), pair.unit + 1};
}

}  // namespace

void Add(GoldAmount& amount, int64_t value, int unit) {
  if (unit < 0) throw std::invalid_argument("a gold unit is never negative");
  if (std::ssize(amount) <= unit) amount.resize(unit + 1);
  int64_t carry = value;
  for (size_t place = unit; carry != 0; ++place) {
    if (place == amount.size()) {
      // A borrow beyond the top group means that more was taken than was there, so every group
      // becomes 0 and the length stays.
      if (carry < 0) return amount.assign(amount.size(), 0);
      amount.push_back(0);
    }
    const int64_t sum = amount[place] + carry;
    // `%` keeps the sign of a negative sum, so the remainder is shifted into 0 to 999. Taking 700
    // from {500, 2} gives -200, which leaves 800 and a carry of -1, hence {800, 1}.
    amount[place] = int((sum % kBase + kBase) % kBase);
    carry = (sum - amount[place]) / kBase;
  }
}

void Subtract(GoldAmount& amount, const GoldAmount& taken) {
  if (Compare(amount, taken) < 0) return amount.assign(amount.size(), 0);
  for (int unit = 0; unit < std::ssize(taken); ++unit) {
    // Zero groups are skipped because `Add` would lengthen the amount to reach their unit.
    if (taken[unit] != 0) Add(amount, -taken[unit], unit);
  }
}

GoldAmount Of(int64_t value, int unit) {
  GoldAmount amount;
  Add(amount, value, unit);
  return amount;
}

GoldAmount Times(const GoldAmount& amount, int factor) {
  GoldAmount product;
  for (int unit = 0; unit < std::ssize(amount); ++unit) Add(product, int64_t(amount[unit]) * factor, unit);
  return product;
}

GoldAmount Trimmed(GoldAmount amount) {
  while (!amount.empty() && amount.back() == 0) amount.pop_back();
  if (amount.empty()) amount.push_back(0);
  return amount;
}

std::strong_ordering Compare(const GoldAmount& left, const GoldAmount& right) {
  const auto group = [](const GoldAmount& amount, size_t unit) {
    return unit < amount.size() ? amount[unit] : 0;
  };
  // Goes from the top group down, so the first difference decides; {5} and {5, 0} are equal.
  for (size_t unit = std::max(left.size(), right.size()); unit-- > 0;) {
    if (group(left, unit) != group(right, unit)) return group(left, unit) <=> group(right, unit);
  }
  return std::strong_ordering::equal;
}

bool IsZero(const GoldAmount& amount) { return Compare(amount, {}) == 0; }

AmountPair TopGroup(const GoldAmount& amount) {
  return amount.empty() ? AmountPair{} : AmountPair{amount.back(), int(amount.size()) - 1};
}

std::string Text(const GoldAmount& amount, const DTHandler& lookup) {
  const auto [value, unit] = TopGroup(amount);
  if (unit == 0) return std::to_string(value);
  // The tenths are cut, not rounded: {590, 12} shows 12.5 and the unit code.
  return fmt::format("{}.{}{}", value, amount[unit - 1] / (kBase / 10), lookup.GetGoldUnitCode(unit));
}

AmountPair DoubleGoldvalue(AmountPair pair) { return Multiplied(pair, 2); }

AmountPair PentaGoldvalue(AmountPair pair) { return Multiplied(pair, 5); }

}  // namespace quillmart::Gold
