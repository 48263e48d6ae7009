#pragma once

#include "player/operations/family.h"

namespace quillmart {

/// The gates of the video offers, the buffs that videos give, and what has been bought.
class Offers : public Family {
 public:
  using Family::Family;

  // A gate that answers true has spent its offer. The two daily ones stay shut without the network time.
  bool AdChocoTimeAvail() { return PassDailyGate(data.chocoAdTime); }
  bool AdGoldTimeCheck() { return PassDailyGate(data.goldAdTime); }
  /// Once an hour; otherwise a notice tells how long is left.
  bool AdcostumeTimeCheck();

  bool AdCostumeGachaAvailCheck() const { return data.costumeADCount > 0; }
  void UseAdCostumeGachaCount();
  /// Gives the day's costume videos back if the date is not that of the last reset.
  void DailyRewardInit(int year, int month, int day);
  void AddGoldCostumePurchaseCount();

  void AddTimeAdRevenueDoubleBuff();
  void AddTimeAdResearchSpeedBuff();

  /// Notes a bought package; other products leave no mark.
  void BuyPackage(int shopProductID);
  bool CheckAdRemovePurchased() const { return data.prod || data.prod2; }

 private:
  bool PassDailyGate(std::string& lastUse);
  void Raise(int& field, int amount);
};

}  // namespace quillmart
