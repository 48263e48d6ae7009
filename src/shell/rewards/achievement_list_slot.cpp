/*
 * Shows one kind of achievement as a row and lets its reward be claimed. UpdateSlot fills the row
 * from the book's current entry; it runs at construction, on the book's changed signal for this
 * kind, and one second after a claim. While that second's job, rewardAni, runs, the signal is
 * ignored, so the claimed entry stays in view until the icons have spread.
 */
#include "shell/rewards/achievement_list_slot.h"

#include "shell/rewards/list_popup.h"
#include "shell/rewards/reward_popup.h"
#include "shell/top_bar/reward_icons.h"

namespace quillmart {
namespace {

/// As long as the reward's icons take to spread.
constexpr Seconds kRewardAnimation = 1s;
// A ClearUnitUse of this value marks the kind as finished: a trophy and a fixed text replace the
// reward on the button.
constexpr int kClosingRow = -1;

const char* PictureOf(Achievement type) {
  using enum Achievement;
  constexpr std::pair<Achievement, const char*> kPictures[] = {
      {ShowMoonAD, "icons/night"},
      {Merge, "toy/6"},
      {Order, "icons/customer"},
      {Research, "icons/bulb"},
      {Facebook, "icons/friends"},
      {PurchaseCostume, "icons/costume_box"},
      {RejectOrder, "icons/reject_ticket"},
      {BadBoss, "icons/wage"},
  };
  for (const auto& [kind, picture] : kPictures) {
    if (kind == type) return picture;
  }
  return "icons/trophy";
}

}  // namespace

AchievementListSlot::AchievementListSlot(Node& node, Ui& ui, AchievementBook& book, RewardIcons& icons,
                                         Achievement type)
    : Component(node), ui(ui), book(book), icons(icons), type(type), view(BuildView()) {
  view.rewardButton.tapped.Connect(*this, [this] { TouchButton(); });
  book.changed.Connect(*this, [this](Achievement changed) {
    // A change skipped here is not lost, as the running job ends in UpdateSlot, which reads the
    // book afresh.
    if (changed == this->type && !rewardAni.IsRunning()) UpdateSlot();
  });
  UpdateSlot();
}

AchievementListSlot::View AchievementListSlot::BuildView() const {
  ListPopup::DressRow(node, PictureOf(type));
  return {
      .titleText = AddText(node, "name", {-50, 88}, {560, 60}, theme::kAmount.Sized(50).Aligned(Align::Left)),
      .subTitleText = AddText(node, "task", {-50, 4}, {560, 96}, theme::kNote.Sized(38).Aligned(Align::Left)),
      .achievementCountSlider = AddBar(node, "progress", {-180, -80}, {300, 40}, theme::kMint),
      .countText =
          AddText(node, "count", {110, -79}, {250, 50}, theme::kSmall.Sized(38).Aligned(Align::Left)),
      .rewardButton = AddButton(ui, node, "claim", {395, 2}, {290, 140}, {.icon = "icons/coin"}),
  };
}

void AchievementListSlot::UpdateSlot() {
  const DT::Achievements& row = book.CurrentRow(type);
  const auto code = RewardCode(row.RewardType);
  const bool isOver = row.ClearUnitUse == kClosingRow;

  FaceButton& button = view.rewardButton;
  button.SetInteractable(book.IsReadyAchivementReward(row));
  button.icon.sprite = isOver ? "icons/trophy" : RewardIcons::SpriteOf(code);
  // If RewardText gives nothing for the reward, the label keeps what it had.
  button.label.text =
      isOver ? ui.dt.GetMtext(texts::kMax)
             : RewardText(ui.dt, code, row.RewardValue, row.RewardUnit).value_or(button.label.text);

  view.titleText.text = ui.dt.GetMtext(row.TitleText);
  if (isOver || row.ClearUnitUse == 0) view.subTitleText.text = ui.dt.Format(row.DescText, row.ClearValue);
  view.achievementCountSlider.SetMaxValue(float(row.ClearValue));
  view.achievementCountSlider.SetValue(float(book.Count(type)));
  view.countText.text = fmt::format("{} / {}", book.Count(type), row.ClearValue);
}

void AchievementListSlot::TouchButton() {
  // Taken before Claim, so that the burst shows the reward of the entry being claimed and not of
  // one that follows.
  const DT::Achievements& row = book.CurrentRow(type);
  if (rewardAni.IsRunning() || !book.IsReadyAchivementReward(row)) return;
  // Started before Claim, so that a changed signal sent from within it finds the job running. If
  // the claim fails, the same job refreshes the button that is disabled below.
  rewardAni = After(kRewardAnimation, [this] { UpdateSlot(); });
  view.rewardButton.SetInteractable(false);
  if (book.Claim(type)) icons.Burst(RewardCode(row.RewardType), view.rewardButton.node.WorldPosition());
}

}  // namespace quillmart
