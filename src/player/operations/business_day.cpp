/*
 * Gathers a day's customers and hourly wages in the record and settles them when the day closes.
 * Wages are only noted while the day runs; `CloseDay` pays them, takes the report from the tallies
 * and the ledger, and then clears both. That order matters, because the report needs the wages
 * booked and the tallies still in place. The list of unpaid clerks is not cleared here and carries
 * over to the next day.
 */
#include "player/operations/business_day.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

void BusinessDay::DailyCustomerRecode(int feelingCode) {
  const std::array tallies{&data.goodCustomer, &data.normalCustomer, &data.badCustomer};
  // Any other code is ignored, which also keeps the index inside the array.
  if (feelingCode < 0 || feelingCode >= std::ssize(tallies)) return;
  Increase(*tallies[feelingCode]);
  save.Save(*tallies[feelingCode]);
}

void BusinessDay::HirePayHourColsing() {
  for (const auto& [id, clerk] : player.staff.DBAvatar()) {
    // The wage is looked up at the clerk's level in this hour, so a later level-up leaves the
    // hours already noted as they are.
    const DT::AvatarData& row = lookup.FindAvatarData(clerk.building_uid, clerk.floor_uid, clerk.lv);
    // The table's two columns are named the wrong way round.
    DailyHirePayRecode(row.WageUnit, row.WageValue, id);
  }
}

void BusinessDay::DailyHirePayRecode(int value, int unit, int avatarID) {
  data.dailyHirePayList.push_back({value, unit, avatarID});
  save.Save(data.dailyHirePayList);
}

void BusinessDay::DoClosingHirePay() {
  // The list is emptied before the loop, which runs on the wages taken out of it, so each noted
  // wage is settled once.
  for (const IntList& wage : std::exchange(data.dailyHirePayList, {})) {
    const int value = wage[0], unit = wage[1], avatarID = wage[2];
    if (player.wallet.PayGold(value, unit)) continue;
    player.wallet.Bankruptcy();
    // A clerk may have several hourly wages in the list; one already unpaid is not listed, counted
    // or announced again.
    if (!player.staff.IsUnpaid(avatarID)) {
      player.achievements.AchievementCountUp(Achievement::BadBoss);
      data.noPayAvatarID.push_back(avatarID);
      clerkLeftUnpaid.Emit(avatarID);
    }
    // Reached only when `PayGold` has refused, this books the full wage as spending, whatever the
    // wallet still held.
    player.ledger.MinusGold(value, unit);
  }
  // The list includes clerks left unpaid on earlier days, so one of them is enough to withhold
  // this count.
  if (data.noPayAvatarID.empty()) player.achievements.AchievementCountUp(Achievement::BestBoss);
}

DayReport BusinessDay::CloseDay() {
  Increase(data.dayCount);
  DoClosingHirePay();
  const int unpaid = int(data.noPayAvatarID.size());
  // The figures are copied out here because `DailyDataInit` resets their sources.
  const DayReport report{.goodCustomer = data.goodCustomer,
                         .normalCustomer = data.normalCustomer,
                         .badCustomer = data.badCustomer,
                         .revenueText = player.ledger.GetDailyRevenueString(),
                         .spendingText = player.ledger.GetDailyConsumeString(),
                         .totalText = player.ledger.GetTotalString(),
                         .unpaidClerks = unpaid,
                         .workingClerks = player.staff.Count() - unpaid};
  DailyDataInit();
  return report;
}

void BusinessDay::DailyDataInit() {
  data.dailySecondCount = 0;
  data.dailyHour = kOpeningHour;
  data.goodCustomer = data.normalCustomer = data.badCustomer = 0;
  data.dailyGoldRevenueList = data.dailyGoldSpendingList = data.dailyGoldTotalList = {};
  data.dailyHirePayList.clear();
  data.totalPlusFlag = true;
  player.ledger.DailyDataInit();
  // This also saves `dayCount` and `noPayAvatarID`, which `CloseDay` has changed without saving.
  SaveClosingData();
}

void BusinessDay::SaveClosingData() {
  save.Save(data.dailySecondCount, data.dailyHour, data.dailyTenMinuteCount, data.dayCount, data.goodCustomer,
            data.normalCustomer, data.badCustomer, data.dailyGoldRevenueList, data.dailyGoldSpendingList,
            data.totalPlusFlag, data.dailyGoldTotalList, data.dailyHirePayList, data.noPayAvatarID);
}

}  // namespace quillmart
