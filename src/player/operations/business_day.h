#pragma once

#include <string>

#include "player/operations/family.h"

namespace quillmart {

/// The figures of a day that has closed.
struct DayReport {
  int goodCustomer = 0;
  int normalCustomer = 0;
  int badCustomer = 0;
  std::string revenueText;
  std::string spendingText;
  std::string totalText;
  int unpaidClerks = 0;
  int workingClerks = 0;
};

/// The record's side of the business day: its tallies, its wages and its closing.
class BusinessDay : public Family {
 public:
  using Family::Family;

  /// Counts a customer who left pleased (0), neutral (1) or angry (2).
  void DailyCustomerRecode(int feelingCode);
  /// Notes an hour's wage for every clerk, paid or not.
  void HirePayHourColsing();
  void DailyHirePayRecode(int value, int unit, int avatarID);

  /// Counts the day, pays its wages and leaves the record at the next morning, all in one frame, so that a
  /// restart during the report cannot close the day again.
  DayReport CloseDay();
  /// Turns the clock back to opening time and clears the tallies, the wages and the ledger.
  void DailyDataInit();

  /// The gold has run out before this clerk's wage, who stops working until hired again.
  Signal<int> clerkLeftUnpaid;

 private:
  void DoClosingHirePay();
  void SaveClosingData();
};

}  // namespace quillmart
