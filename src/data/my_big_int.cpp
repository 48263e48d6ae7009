/*
 * Writes an amount as its highest filled slot, at most one decimal and a unit.
 */
#include "data/my_big_int.h"

#include <fmt/format.h>

namespace quillmart {

std::string MyBigInt::GetStringValueWithUnit() const {
  constexpr std::array kUnits{"", "K", "M", "B", "AA", "AB", "AC", "AD", "AE", "AF", "AG"};
  size_t top = valArray.size() - 1;
  while (top > 0 && valArray[top] == 0) --top;
  if (top == 0 || valArray[top - 1] == 0) return fmt::format("{}{}", valArray[top], kUnits[top]);
  // The division cuts and does not round: above 1, a slot of 999 gives ".9" and 50 gives ".0".
  return fmt::format("{}.{}{}", valArray[top], valArray[top - 1] / 100, kUnits[top]);
}

}  // namespace quillmart
