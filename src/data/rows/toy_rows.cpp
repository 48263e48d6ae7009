/*
 * Measures progress through one player level from total experience.
 */
#include "data/rows/toy_rows.h"

namespace quillmart {

float DT::LvData::ExpValue(const BigInt& exp) const {
  // The level starts at TotalExpReq - ExpReq: with 300 and 100, a total of 250 gives 50 / 100 =
  // 0.5.
  const BigInt gained = exp - (TotalExpReq - ExpReq);
  return gained == 0 ? 0 : float(gained.convert_to<double>() / ExpReq.convert_to<double>());
}

}  // namespace quillmart
