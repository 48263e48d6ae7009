/*
 * Waits until the clock has a value, then decides once what the time away is worth. If the
 * tutorial is over and the reward is not zero, the popup opens and the time stays unsettled until
 * Pay; otherwise it is settled at once without gold. The three buttons and the close touch all end
 * in Pay, with a multiple of one, two or three.
 */
#include "shell/day/offline_reward_popup.h"

#include "engine/core/log.h"
#include "platform/ads/ad_manager.h"
#include "player/debug_player_manager.h"
#include "shell/main_scene/progress_link.h"
#include "shell/top_bar/reward_icons.h"

namespace quillmart {
namespace {

constexpr auto kRevenuePeriod = 5s;
// Time away stops earning after 100 periods of 5 seconds, which is 500 seconds.
constexpr int64_t kMostPeriods = 100;

struct SpanPart {
  const char* name;
  char letter;
  int64_t count;
};

// Dividing two durations gives a whole number, and the remainder drops what the larger unit
// already holds. 86700 seconds give 1 day, 24 % 24 = 0 hours, 1445 % 60 = 5 minutes and 0 seconds.
// Days have no larger unit and keep growing.
std::array<SpanPart, 4> Split(std::chrono::seconds span) {
  return {{{"Day", 'D', span / 24h},
           {"Hour", 'H', span / 1h % 24},
           {"Minute", 'M', span / 1min % 60},
           {"Second", 'S', span / 1s % 60}}};
}

}  // namespace

OfflineRewardPopup::OfflineRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads,
                                       RewardIcons& icons)
    : PopupController(node, ui, {.title = TextId{101060}, .size = {1160, 1400}}),
      player(player),
      ads(ads),
      icons(icons),
      view(BuildView()) {
  view.collect.tapped.Connect(*this, [this] { CustomHide(); });
  view.doubled.tapped.Connect(*this, [this] { TouchADReward(); });
  view.tripled.tapped.Connect(*this, [this] { TouchChocoReward(); });
  watching = Every(0s, 2s, [this] { CheckReturn(); });
}

std::string OfflineRewardPopup::SpanText(std::chrono::seconds span) {
  std::string text;
  for (const SpanPart& part : Split(span)) {
    if (part.count > 0) text += fmt::format("{}{} ", part.count, part.letter);
  }
  return text;
}

void OfflineRewardPopup::CheckReturn() {
  // Without a clock value nothing is decided, and the job asks again two seconds later.
  if (!player.clock.InvokeValue()) return;
  watching.Stop();
  player.playTime.FollowClock();
  if (player.data.tutorialStep >= kTutorialSteps && !Gold::IsZero(CalcReward())) {
    CustomShow();
  } else {
    player.playTime.SettleTimeAway();
  }
}

GoldAmount OfflineRewardPopup::CalcReward() const {
  // Unfinished periods are dropped: 12 seconds count as 2, and an hour's 720 are cut to 100. The
  // cap comes before the cast to int, so a long absence cannot overflow it.
  const int64_t revenueGetCount = std::min(player.playTime.TimeAway() / kRevenuePeriod, kMostPeriods);
  return Gold::Trimmed(Gold::Times(player.data.leaveProfitValue, int(revenueGetCount)));
}

void OfflineRewardPopup::CustomShow() {
  Show();
  const std::chrono::seconds span = player.playTime.TimeAway();
  for (const SpanPart& part : Split(span)) Log::Debug("Total diff{} : {}", part.name, part.count);
  Log::Debug("Total Second : {}", span.count());
  // The amount is kept because Pay multiplies this stored value and does not work it out anew.
  offlineRewardRevenueList = CalcReward();
  view.timeText.text = SpanText(span);
  view.tripled.SetInteractable(player.wallet.CompareChoco(kTriplePrice));
  ShowAmount();
}

void OfflineRewardPopup::ShowAmount() {
  const auto [value, unit] = Gold::TopGroup(offlineRewardRevenueList);
  view.rewardAmountText.text = ui.dt.GetGoldPriceText(value, unit);
}

void OfflineRewardPopup::TouchADReward() {
  // If the ad's callback comes when the popup is no longer shown, Pay returns without paying.
  ads.ShowRewardedAd(Guard([this] { Pay(2); }));
}

void OfflineRewardPopup::TouchChocoReward() {
  // The popup's state is tested first, so a touch on a closed popup takes no chocolate.
  if (IsShown() && player.wallet.PayChoco(kTriplePrice)) Pay(3);
}

// Multiplies the stored amount, shows it and adds it to the wallet. The time away is settled after
// the gold is credited; the other way round, a stop in between would lose the reward.
void OfflineRewardPopup::Pay(int multiple) {
  if (!IsShown()) return;
  offlineRewardRevenueList = Gold::Times(offlineRewardRevenueList, multiple);
  ShowAmount();
  Hide();
  player.wallet.AddOffLineReward(offlineRewardRevenueList);
  player.playTime.SettleTimeAway();
  icons.Burst(RewardCode::Gold, view.rewardAmountText.node.WorldPosition());
}

}  // namespace quillmart
