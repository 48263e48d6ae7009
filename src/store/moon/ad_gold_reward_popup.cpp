/*
 * Offers the gold of a tapped moon in return for watching a video. `CustomShow` remembers the moon
 * and shows the amount, the button asks for the ad, and the ad's callback pays through that moon.
 * The amount comes from the idle profit, scaled by the moon factor.
 */
#include "store/moon/ad_gold_reward_popup.h"

#include "platform/ads/ad_manager.h"
#include "player/operations/idle_profit.h"
#include "store/moon/moon_controller.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{102300}, kExplanation{102301};

void AddNightSky(Node& body) {
  Node& sky = AddBox(body, "night_sky", {0, 250}, {920, 440}, {theme::kLilac.shade, 48}).node;
  for (const Vec2 at :
       {Vec2{-370, 130}, Vec2{-250, -20}, Vec2{-350, -140}, Vec2{250, -120}, Vec2{370, 10}, Vec2{290, 150}}) {
    // Sparkles more than 300 from the middle are larger, so the three outermost get 70 and the
    // others 46.
    AddIcon(sky, "effects/sparkle", at, std::abs(at.x) > 300 ? 70 : 46).tint = theme::kSun.highlight;
  }
  AddIcon(sky, "props/moon", {0, 0}, 400);
}

}  // namespace

ADGoldRewardPopup::ADGoldRewardPopup(Node& node, Ui& ui, const IdleProfit& idleProfit, AdManager& ads)
    : PopupController(node, ui, {.title = kTitle, .size = {1080, 1200}}),
      idleProfit(idleProfit),
      ads(ads),
      goldText(AddPill(body, "moon_gold", "icons/coin", {0, -235}, {520, 120}).text) {
  AddNightSky(body);
  AddLabel(ui, body, "explanation", kExplanation, {0, -65}, {900, 140}, theme::kBody.Sized(46));
  AddButton(ui, body, "watch", {0, -440}, {620, 156}, {theme::kCoral, texts::kWatchVideo, "icons/video"})
      .tapped.Connect(*this, [this] { TouchShowAd(); });
}

void ADGoldRewardPopup::CustomShow(MoonController& tapped) {
  moon = tapped;
  Show();
  SetGoldText();
}

void ADGoldRewardPopup::SetGoldText() {
  const auto [value, unit] = idleProfit.ScaledReward(IdleProfit::kMoonFactor);
  goldText.text = ui.dt.GetGoldPriceText(value, unit);
}

void ADGoldRewardPopup::TouchShowAd() {
  // The moon is captured at the tap, so showing the popup for another moon while the ad runs does
  // not redirect the reward. It is tested when the callback runs, and without a moon nothing is
  // paid.
  ads.ShowRewardedAd(Guard([this, asked = moon] {
    if (asked) MoonReward(*asked);
  }));
}

void ADGoldRewardPopup::MoonReward(MoonController& asked) {
  // The reward is worked out anew at payment, so it follows the idle profit of that moment and not
  // the text shown earlier.
  asked.Pay(idleProfit.ScaledReward(IdleProfit::kMoonFactor));
  // The popup may have been closed by the time the ad's callback comes.
  if (IsShown()) Hide();
}

}  // namespace quillmart
