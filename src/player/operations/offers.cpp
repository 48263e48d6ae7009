/*
 * Decides whether a timed offer may be used, and records its use. A gate compares a stored clock
 * text with the player's clock and, when it opens, overwrites that text at once, so asking is also
 * spending. The buffs and the purchase count go through `Raise`, which changes a field and saves
 * it.
 */
#include "player/operations/offers.h"

#include "engine/core/log.h"
#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {
namespace {

constexpr std::chrono::seconds kRevenueBuffLength = 20min;
constexpr std::chrono::seconds kResearchBuffLength = 1min;
constexpr int kProdPackage = 22;
constexpr int kProd2Package = 1;

}  // namespace

void Offers::Raise(int& field, int amount) {
  Increase(field, amount);
  save.Save(field);
}

bool Offers::PassDailyGate(std::string& lastUse) {
  if (!player.server) return false;
  const std::optional<ClockTime> last = ParseClockText(lastUse);
  // A text that gives no time counts as never used. Dates are compared, not hours: a use at 23:59
  // allows the next one at 00:00.
  if (last && DateOf(*last) == DateOf(player.clock.Now())) return false;
  save.Set(lastUse, player.clock.GetCurrentTime());
  return true;
}

bool Offers::AdcostumeTimeCheck() {
  const std::optional<ClockTime> last = ParseClockText(data.costumeAdTime);
  if (last && player.clock.Now() - *last < 1h) {
    // A last use that lies in the future also counts as under an hour; the clamp then shows it as
    // zero elapsed. After 12 minutes 20 seconds the notice gets 47 and 40.
    const std::chrono::hh_mm_ss elapsed(std::max(player.clock.Now() - *last, 0s));
    player.noticeRaised.Emit(NoticeId::CostumeAdWait, {std::to_string(59 - elapsed.minutes().count()),
                                                       std::to_string(60 - elapsed.seconds().count())});
    return false;
  }
  save.Set(data.costumeAdTime, player.clock.GetCurrentTime());
  return true;
}

void Offers::UseAdCostumeGachaCount() { save.Set(data.costumeADCount, std::max(data.costumeADCount - 1, 0)); }

void Offers::DailyRewardInit(int year, int month, int day) {
  // An earlier date resets the count as well, since only equality is tested.
  if (year == data.year && month == data.month && day == data.day) return;
  save.Set(data.year, year);
  save.Set(data.month, month);
  save.Set(data.day, day);
  save.Set(data.costumeADCount, kCostumeAdsPerDay);
  Log::Debug("init ok");
}

void Offers::AddGoldCostumePurchaseCount() { Raise(data.goldCostumeBoxPurchaseCount, 1); }

void Offers::AddTimeAdRevenueDoubleBuff() { Raise(data.revenueDoubleBuffTime, kRevenueBuffLength.count()); }

void Offers::AddTimeAdResearchSpeedBuff() { Raise(data.researchSpeedBuffTime, kResearchBuffLength.count()); }

void Offers::BuyPackage(int shopProductID) {
  if (shopProductID == kProdPackage) data.prod = true;
  if (shopProductID == kProd2Package) data.prod2 = true;
  save.Save(data.prod, data.prod2);
}

}  // namespace quillmart
