#pragma once

#include "player/gold/gold_amount.h"

namespace quillmart {

/// What the business day has earned and spent so far. The wallet books into it; it is not saved.
class DayLedger {
 public:
  explicit DayLedger(const DTHandler& lookup) : lookup(lookup) {}

  void AddGold(int64_t value, int unit) { Gold::Add(dailyRevenueList, value, unit); }
  void MinusGold(int64_t value, int unit) { Gold::Add(dailyConsumeList, value, unit); }
  void DailyDataInit() { dailyRevenueList = dailyConsumeList = {0}; }

  std::string GetDailyRevenueString() const;
  /// Always with a minus sign.
  std::string GetDailyConsumeString() const;
  /// With a minus sign unless more was earned than spent.
  std::string GetTotalString() const;

 private:
  const DTHandler& lookup;
  GoldAmount dailyRevenueList{0};
  GoldAmount dailyConsumeList{0};
};

}  // namespace quillmart
