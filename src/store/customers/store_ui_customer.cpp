/*
 * Runs a customer's visit as a chain of moves, timer signals and delayed calls. `SetData` must
 * come first, since it stores the slot that the later steps use; the walk then leads to
 * `ShowBubble`, which starts the patience timer. A completed order and an expired timer both end
 * in `TakeLeave`, which hides the bubble, plays the expression and frees the counter. `expression`
 * decides whether the customer pays, while `feeling` decides the sprite, the day's tally and the
 * gait on the way out.
 */
#include "store/customers/store_ui_customer.h"

#include "engine/motion/tween.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {
namespace {

using Pose = CustomerFigure::Pose;

constexpr Vec2 kFigureSize{368, 460};
// Positions are centres, so a figure 460 high reaches from 13 below the soles' point to 447 above
// it.
constexpr float kFigureLift = 217;
/// The middle of the bubble's upper edge, from the soles.
constexpr Vec2 kBubbleTop{-236, 570};
// Indexed by `BuyPosition::index`: position 1 takes two seconds. An index above 2 makes `at`
// throw.
constexpr std::array<Seconds, 3> kWalkInByBuyPosition{1.5s, 2s, 1s};
constexpr Seconds kWalkOut = 1.5s;

}  // namespace

StoreUICustomer::StoreUICustomer(Node& node, Ui& ui, DebugPlayerManager& player, int look, WishList wishList)
    : Component(node),
      figure(node.AddChild("body", {0, kFigureLift}, kFigureSize).Add<CustomerFigure>(look)),
      bubbleHint(node.AddChild("wish_bubble").Add<StoreUICustomerBubble>(ui, wishList)),
      ui(ui),
      player(player),
      storeCustomerWishList(std::move(wishList)) {
  // The bubble's height depends on the number of wishes, so it hangs from its upper edge. With one
  // wish it is 298 high, which puts its centre at 570 - 149 = 421.
  bubbleHint.node.position = kBubbleTop - Vec2{0, bubbleHint.node.size.y / 2};
  Timer().ranLow.Connect(*this, [this] { SetFeeling(CustomerState::Normal); });
  Timer().ranOut.Connect(*this, [this] { AngroryAction(); });
  Timer().ended.Connect(*this, [this] { WaitingTimeOut(); });
}

void StoreUICustomer::SetData(StoreSellSlot& slot, BuyPosition buyPosition) {
  storeSellSlot = &slot;
  SetClerkMood(ClerkMood::Idle);
  expression = CustomerExpression::Walking;
  figure.Walk();
  tween::Move(node, buyPosition.position, kWalkInByBuyPosition.at(buyPosition.index)).Then([this] {
    ShowBubble();
  });
}

void StoreUICustomer::ShowBubble() {
  // A quick player may have completed the order during the walk.
  if (expression == CustomerExpression::Walking) expression = CustomerExpression::Idle;
  figure.Stand(Pose::Smile);
  bubbleHint.Show();
  storeSellSlot->GetRewardDisplay().SetData(storeCustomerWishList);
  StartTimer();
}

void StoreUICustomer::StartTimer() {
  storeSellSlot->changed.Emit();
  const auto& clerk = storeSellSlot->GetPacketAvatar();
  // A clerk's sociability refills the patience in full. Without a clerk the timer gets no value
  // and counts on from the time it has left.
  Timer().StartWaitingTimer(clerk ? std::optional(player.staff.GetSociability(*clerk)) : std::nullopt);
}

void StoreUICustomer::SetFeeling(CustomerState value) {
  // `ranLow` comes every second in the middle range; the exchange lets only the first one change
  // the pose and notify the slot.
  if (std::exchange(feeling, value) == value) return;
  figure.Stand(feeling == CustomerState::Angry ? Pose::Angry : Pose::Normal);
  bubbleHint.SetFeeling(feeling);
  storeSellSlot->changed.Emit();
}

void StoreUICustomer::AngroryAction() {
  // `Upset` covers the half second between `ranOut` and `ended`. Unless the timer is locked in
  // that time, `WaitingTimeOut` replaces it with `TimedOut`.
  expression = CustomerExpression::Upset;
  SetClerkMood(ClerkMood::Embarrased);
  SetFeeling(CustomerState::Angry);
}

void StoreUICustomer::WaitingTimeOut() {
  // `TimedOut` matches neither branch of `StartExpression`, so this customer leaves without
  // paying.
  expression = CustomerExpression::TimedOut;
  storeSellSlot->DiscardToyBox();
  TakeLeave();
  SetClerkMood(ClerkMood::Crying);
  storeSellSlot->changed.Emit();
}

void StoreUICustomer::SuccessShopping() {
  // Locking comes first, so that patience cannot run out while the toys are still flying. From
  // here until payment, `tookStock` marks the toys as owed to the showcase should the visit be cut
  // short.
  Lock();
  tookStock = true;
  expression = CustomerExpression::Served;
  storeSellSlot->changed.Emit();
  EndShopping();
}

void StoreUICustomer::ReturnUnpaidToys() {
  // Clearing `tookStock` in the test makes a second call do nothing, so no toy is put back twice.
  if (hasPaid || !std::exchange(tookStock, false)) return;
  for (const StoreCustomerWishList& wish : storeCustomerWishList) {
    for (int piece = 0; piece < wish.toyCount; ++piece) player.showcase.ShowcaseBoxInput(wish.toyID);
  }
}

Routine StoreUICustomer::WaitForToys() {
  while (!bubbleHint.CheckEndShopping()) co_await Wait(0.2s);
  TakeLeave();
}

void StoreUICustomer::TakeLeave() {
  // The first caller wins; a later one must not pay, walk out or clear the slot again.
  if (std::exchange(leaving, true)) return;
  bubbleHint.Hide();
  StartExpression();
  // The counter is freed 0.1 seconds after the walk out begins, not when it ends.
  After(0.8s, [this] { storeSellSlot->ClearCustomer(); });
}

void StoreUICustomer::StartExpression() {
  if (expression == CustomerExpression::Served || expression == CustomerExpression::ServedSingle) {
    figure.Stand(Pose::Happy);
    SetClerkMood(ClerkMood::Limpid);
    storeSellSlot->PlayGoldPayParticle();
    // `hasPaid` is set before the reward is given, so it is paid once, and `ReturnUnpaidToys` has
    // nothing to return afterwards.
    if (!std::exchange(hasPaid, true)) GenReward();
  } else if (expression == CustomerExpression::Upset) {
    SetClerkMood(ClerkMood::Crying);
  }
  After(0.7s, [this] { MoveExitPosition(); });
}

void StoreUICustomer::GenReward() {
  constexpr int kGoldIconsPerWish = 5;
  const Vec2 hands = node.position + Vec2{0, 170};
  // Sums the order for the price board only; the wallet is credited wish by wish. Two wishes drop
  // ten gold icons and two fever icons.
  GoldAmount paid;
  for (const StoreCustomerWishList& wish : storeCustomerWishList) {
    const OrderReward& reward = wish.orderReward;
    player.wallet.AddGold(reward.goldRewardValue, reward.goldRewardUnit);
    Gold::Add(paid, reward.goldRewardValue, reward.goldRewardUnit);
    player.progress.AddExp(reward.expReward);
    ui.effects.PlaySound(EffectType::RewardDrop);
    for (int i = 0; i < kGoldIconsPerWish; ++i) storeSellSlot->rewardDropped.Emit(RewardCode::Gold, hands);
    storeSellSlot->rewardDropped.Emit(RewardCode::Fever, hands);
    player.wallet.AddFever(reward.feverPoint);
  }
  storeSellSlot->PayDisplayStoreBoard(Gold::TopGroup(Gold::Trimmed(paid)));
}

void StoreUICustomer::MoveExitPosition() {
  player.day.DailyCustomerRecode(int(feeling));
  figure.FaceRight(true);
  feeling == CustomerState::Angry ? figure.Waddle() : figure.Walk();
  tween::Move(node, storeSellSlot->ExitPosition(), kWalkOut).Then([this] {
    node.Destroy();
    storeSellSlot->ExitCustomer(feeling);
  });
}

void StoreUICustomer::SetClerkMood(ClerkMood mood) {
  PomiIngameController& clerk = storeSellSlot->GetAvatar();
  // A clerk whose node is inactive is left as it is.
  if (clerk.node.IsActive()) clerk.SetMood(mood);
}

}  // namespace quillmart
