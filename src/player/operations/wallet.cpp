/*
 * Each balance lives in the player record, and the methods here change it, save it and then emit
 * its signal. Gold takes two steps: `Earn` changes the record and the ledger, and `SaveGold`
 * stores the result and emits, so a batch of earnings is saved once. The pay methods compare first
 * and consume only on success.
 */
#include "player/operations/wallet.h"

#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {

void Wallet::Earn(int64_t value, int unit) {
  Gold::Add(data.goldList, value, unit);
  player.ledger.AddGold(value, unit);
}

void Wallet::SaveGold() {
  save.Save(data.goldList);
  goldChanged.Emit();
}

void Wallet::AddGold(int goldPrice, int goldUnit) {
  Earn(goldPrice, goldUnit);
  SaveGold();
}

bool Wallet::HasGold(int value, int unit) const {
  // The unit must be a group that the list has before the amounts are compared. With a gold list
  // of one group, a price in unit 1 is refused at once.
  return unit < std::ssize(data.goldList) && Gold::Compare(data.goldList, Gold::Of(value, unit)) >= 0;
}

bool Wallet::CompareGold(int value, int unit) const {
  if (HasGold(value, unit)) return true;
  player.noticeRaised.Emit(NoticeId::NotEnoughGold, {});
  return false;
}

void Wallet::ConsumeGold(int value, int unit) {
  Gold::Subtract(data.goldList, Gold::Of(value, unit));
  player.ledger.MinusGold(value, unit);
  SaveGold();
}

bool Wallet::PayGold(int value, int unit) {
  // A refusal leaves the gold, the ledger and the save untouched.
  if (!CompareGold(value, unit)) return false;
  ConsumeGold(value, unit);
  return true;
}

void Wallet::ToyApplyGold(const WishList& wishList) {
  // The price is widened before it is multiplied, so a large order cannot overflow an int. Two
  // pieces at 300 earn 600 in the price's own unit.
  for (const StoreCustomerWishList& wish : wishList)
    Earn(int64_t(wish.price) * wish.toyCount, wish.priceUnit);
  SaveGold();
}

void Wallet::AddOffLineReward(const GoldAmount& offlineReward) {
  // The place in the list is the unit: {500, 12} earns 500 in unit 0 and 12 in unit 1.
  for (int unit = 0; unit < std::ssize(offlineReward); ++unit) Earn(offlineReward[unit], unit);
  SaveGold();
}

void Wallet::Bankruptcy() {
  // One group of 0 is left, and the ledger is not told of the loss.
  data.goldList = {0};
  SaveGold();
}

std::string Wallet::GetGoldString() const {
  return std::to_string(data.goldList.empty() ? 0 : data.goldList[0]);
}

std::string Wallet::GoldText() const { return Gold::Text(Gold::Trimmed(data.goldList), lookup); }

void Wallet::AddChoco(int choco) {
  // Spending comes through here too, as a negative amount from `ConsumeChoco`.
  Increase(data.chocoCount, choco);
  save.Save(data.chocoCount);
  chocoChanged.Emit();
}

bool Wallet::PayChoco(int value) {
  if (!CompareChoco(value)) {
    // `CompareChoco` is silent, so the notice has to be raised here.
    player.noticeRaised.Emit(NoticeId::NotEnoughChoco, {});
    return false;
  }
  ConsumeChoco(value);
  return true;
}

void Wallet::AddOil(int oil) {
  Increase(data.fuel, oil);
  save.Save(data.fuel);
  fuelChanged.Emit();
}

void Wallet::AddFever(float feverPoint) {
  save.Set(data.feverPoint, data.feverPoint + feverPoint);
  feverAdded.Emit();
}

void Wallet::ConsumeFever() { save.Set(data.feverPoint, 0); }

void Wallet::AddRejectOrderTicket(int amount) {
  Increase(data.rejectOrderTicketCount, amount);
  save.Save(data.rejectOrderTicketCount);
  rejectTicketsChanged.Emit();
}

void Wallet::Grant(RewardCode code, int value, int unit) {
  switch (code) {
    case RewardCode::Gold:
      return AddGold(value, unit);
    case RewardCode::Choco:
      return AddChoco(value);
    case RewardCode::Fuel:
      return AddOil(value);
    case RewardCode::Exp:
      return player.progress.AddExp(value);
    case RewardCode::Fever:
      return AddFever(float(value));
  }
}

}  // namespace quillmart
