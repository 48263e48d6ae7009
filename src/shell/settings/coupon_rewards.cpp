/*
 * Turns the web app's answers to coupon codes into chocolate and a notice. The constructor
 * connects both answers, and an accepted one is looked up in kRewards by its id.
 */
#include "shell/settings/coupon_rewards.h"

#include "player/operations/wallet.h"
#include "player/time/google_sheet_manager.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

struct Reward {
  int id;
  int chocolates;
  NoticeId notice = NoticeId::ChocoReceived;
};

// Rows without a notice fall back to ChocoReceived, so id 2 adds 500 chocolates under the ordinary
// notice.
constexpr Reward kRewards[] = {{1, 13500, NoticeId::CouponBigReward}, {2, 500}, {3, 1000}, {4, 2000}};

}  // namespace

CouponRewards::CouponRewards(Node& node, GoogleSheetManager& webApp, Wallet& wallet, Notices& notices)
    : Component(node), wallet(wallet), notices(notices) {
  webApp.couponAccepted.Connect(*this, [this](int id) { ProvideReward(id); });
  webApp.couponAlreadyUsed.Connect(*this, [this] { AlreadyProvide(); });
}

void CouponRewards::ProvideReward(int id) {
  const Reward* reward = std::ranges::find(kRewards, id, &Reward::id);
  // An id that is not in the table adds nothing and shows nothing.
  if (reward == std::end(kRewards)) return;
  wallet.AddChoco(reward->chocolates);
  notices.ShowNoticePopup(reward->notice, {std::to_string(reward->chocolates)});
}

void CouponRewards::AlreadyProvide() { notices.ShowNoticePopup(NoticeId::CouponUsed); }

}  // namespace quillmart
