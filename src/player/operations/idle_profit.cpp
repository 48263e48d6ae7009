/*
 * Sums the revenue of the toys on the board and in the town, and derives rewards from the top
 * group of that sum. The sum is stored in the record, so the text and the rewards are only as
 * fresh as the last `CalcLeaveProfit`.
 */
#include "player/operations/idle_profit.h"

#include "player/debug_player_manager.h"

namespace quillmart {

void IdleProfit::CalcLeaveProfit() {
  GoldAmount profit;
  for (const IntRows* entries : {&data.researchToyList, &data.storageResearchList}) {
    for (const IntList& entry : *entries) {
      // Ids up to `kGiftBundleId` are no toys with a revenue and are left out of the sum.
      if (entry[1] <= kGiftBundleId) continue;
      const DtToyData& toy = player.collection.LevelData(entry[1]);
      Gold::Add(profit, toy.RevenuPrice, toy.RevenuPriceUnit);
    }
  }
  save.Set(data.leaveProfitValue, std::move(profit));
  changed.Emit();
}

std::string IdleProfit::RevenueText() const {
  // Trimming also turns the empty sum of a record without toys into a single 0.
  return Gold::Text(Gold::Times(Gold::Trimmed(data.leaveProfitValue), data.revenueDoubleBuffTime > 0 ? 2 : 1),
                    lookup);
}

AmountPair IdleProfit::RewardBase() const {
  // Without trimming, a zero group at the top would be taken as the value.
  return Gold::IsZero(data.leaveProfitValue) ? AmountPair{1, 0}
                                             : Gold::TopGroup(Gold::Trimmed(data.leaveProfitValue));
}

// A top group of 12 at unit 1 times 40 gives 480 at unit 2. With 50 the product is 2000, which
// carries once more and gives 2 at unit 3.
AmountPair IdleProfit::ScaledReward(int factor) const {
  const auto [top, unit] = RewardBase();
  const int64_t amount = int64_t(top) * factor;
  return amount > Gold::kBase ? AmountPair{int(amount / Gold::kBase), unit + 2}
                              : AmountPair{int(amount), unit + 1};
}

AmountPair IdleProfit::TutorialMoonReward() const {
  const auto [top, unit] = RewardBase();
  return {top, unit + 3};
}

}  // namespace quillmart
