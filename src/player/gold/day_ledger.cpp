/*
 * Turns the day's two running sums into display text; the balance is worked out only when asked
 * for.
 */
#include "player/gold/day_ledger.h"

namespace quillmart {

std::string DayLedger::GetDailyRevenueString() const { return Gold::Text(dailyRevenueList, lookup); }

std::string DayLedger::GetDailyConsumeString() const { return "-" + Gold::Text(dailyConsumeList, lookup); }

std::string DayLedger::GetTotalString() const {
  // The smaller sum is taken from the larger, since a `GoldAmount` holds no negative: 300 earned
  // and 500 spent gives "-200".
  const bool totalPlusFlag = Gold::Compare(dailyRevenueList, dailyConsumeList) > 0;
  GoldAmount total = totalPlusFlag ? dailyRevenueList : dailyConsumeList;
  Gold::Subtract(total, totalPlusFlag ? dailyConsumeList : dailyRevenueList);
  return (totalPlusFlag ? "" : "-") + Gold::Text(total, lookup);
}

}  // namespace quillmart
