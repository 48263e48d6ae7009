#pragma once

#include "data/reward_code.h"
#include "player/operations/family.h"
#include "player/record/wish.h"

namespace quillmart {

/// Gold, chocolate (the premium currency), fuel, fever points and reject tickets.
class Wallet : public Family {
 public:
  using Family::Family;

  void AddGold(int goldPrice, int goldUnit);
  /// Whether the gold covers the price, without a notice.
  bool HasGold(int value, int unit) const;
  /// The same, with a notice when it does not.
  bool CompareGold(int value, int unit) const;
  /// Compare first.
  void ConsumeGold(int value, int unit);
  /// Compares, with a notice, and consumes.
  [[nodiscard]] bool PayGold(int value, int unit);
  /// Pays every piece of every wish.
  void ToyApplyGold(const WishList& wishList);
  void AddOffLineReward(const GoldAmount& offlineReward);
  void Bankruptcy();
  /// The lowest group alone.
  std::string GetGoldString() const;
  /// The gold as the top bar shows it: "12.5K".
  std::string GoldText() const;

  void AddChoco(int choco);
  /// Shows no notice.
  bool CompareChoco(int value) const { return data.chocoCount >= value; }
  /// Compare first.
  void ConsumeChoco(int value) { AddChoco(-value); }
  /// Compares, with a notice, and consumes.
  [[nodiscard]] bool PayChoco(int value);

  void AddOil(int oil);
  void AddFever(float feverPoint);
  /// Empties the gauge without a signal: the fever board drains it at its own pace.
  void ConsumeFever();
  void AddRejectOrderTicket(int amount);
  /// Never goes below 0.
  void UseRejectTicket() { AddRejectOrderTicket(data.rejectOrderTicketCount > 0 ? -1 : 0); }

  /// Adds a reward of any kind. Only gold looks at `unit`.
  void Grant(RewardCode code, int value, int unit);

  Signal<> goldChanged;
  Signal<> chocoChanged;
  Signal<> fuelChanged;
  Signal<> feverAdded;
  Signal<> rejectTicketsChanged;

 private:
  void Earn(int64_t value, int unit);
  void SaveGold();
};

}  // namespace quillmart
