/*
 * Builds the reward popup and runs its opening and closing. A derived class writes the amount and
 * then calls Present, which sets the picture and shows the popup. The button leads to CustomHide,
 * which sends off the burst and hides.
 */
#include "shell/rewards/reward_popup.h"

#include "shell/top_bar/reward_icons.h"
#include "shell/ui/doll.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

Image& AddRewardImage(Node& body) {
  constexpr Vec2 kAt{0, 140};
  AddRays(body, kAt, 600);
  // Sparkles further than 270 to the side are the large ones: those at -290 and 300 get 76, those
  // at -240 and 250 get 48.
  for (const Vec2 at : {Vec2{-290, 250}, Vec2{-240, 60}, Vec2{250, 280}, Vec2{300, 90}}) {
    AddIcon(body, "effects/sparkle", at, std::abs(at.x) > 270 ? 76 : 48).tint = theme::kSun.shade;
  }
  return AddImage(body, "reward_image", "", kAt, {300, 300});
}

}  // namespace

// The unit matters for gold alone; chocolate and fuel ignore it.
std::optional<std::string> RewardText(const DTHandler& dt, RewardCode code, int value, int unit) {
  if (code == RewardCode::Gold) return dt.GetGoldPriceText(value, unit);
  if (code == RewardCode::Choco || code == RewardCode::Fuel) return std::to_string(value);
  return std::nullopt;
}

RewardPopup::RewardPopup(Node& node, Ui& ui, RewardIcons& icons, TextId heading)
    : PopupController(
          node, ui, {.title = heading, .size = {1060, 960}, .hasCloseButton = false, .position = {0, -200}}),
      rewardAmountText(AddText(body, "reward_amount", {0, -140}, {860, 110}, theme::kHeading.Sized(72))),
      icons(icons),
      rewardImage(AddRewardImage(body)) {
  Doll& pomi = body.AddChild("pomi", {0, 755}, {600, 750}).Add<Doll>(0);
  pomi.SetMood(ClerkMood::Laugh);
  pomi.node.SendToBack();
  // CustomHide is virtual, so a tap runs a derived class's override.
  AddButton(ui, body, "collect", {0, -325}, {480, 156}, {.label = texts::kCollect})
      .tapped.Connect(*this, [this] { CustomHide(); });
}

void RewardPopup::Present(RewardCode code) {
  // Kept for Burst, which runs only after the player has tapped.
  rewardCode = code;
  rewardImage.sprite = RewardIcons::SpriteOf(code);
  Show();
  ShowConfetti(body, {0, 600});
}

void RewardPopup::CustomHide() {
  Burst();
  Hide();
}

void RewardPopup::Burst() { icons.Burst(rewardCode, rewardImage.node.WorldPosition()); }

}  // namespace quillmart
