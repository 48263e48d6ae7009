/*
 * Closes the day in the player's record, writes the figures into the report and slides the sheet
 * in. A tap or the timeout leads to Hide, which slides it out and then runs the action given to
 * Show. WorldTimer passes the action that starts the next day.
 */
#include "shell/day/daily_closing_popup.h"

#include "engine/motion/tween.h"
#include "player/debug_player_manager.h"

namespace quillmart {
namespace {

constexpr float kHiddenY = 2300, kShownY = -40;

}  // namespace

DailyClosingPopup::DailyClosingPopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node), ui(ui), player(player), view(BuildView(node, ui)) {
  view.report.node.position.y = kHiddenY;
  view.report.tapped.Connect(*this, [this] { Hide(); });
  node.SetActive(false);
}

void DailyClosingPopup::Show(Action action) {
  view.dayText.text = ui.dt.Format(TextId{101041}, player.data.dayCount);
  const DayReport report = player.day.CloseDay();
  view.goodFeelingCustomerText.text = std::to_string(report.goodCustomer);
  view.normalCustomerText.text = std::to_string(report.normalCustomer);
  view.badCustomerText.text = std::to_string(report.badCustomer);
  view.revenueText.text = report.revenueText;
  view.spendingText.text = report.spendingText;
  view.totalText.text = report.totalText;
  // The colour follows the sign in the finished text, so a total of zero counts as good.
  view.totalText.style.color = report.totalText.starts_with('-') ? theme::kBad : theme::kGood;
  view.nopayText.text = std::to_string(report.unpaidClerks);
  view.workText.text = std::to_string(report.workingClerks);

  hideAction = std::move(action);
  shown = true;
  node.SetActive(true);
  node.BringToFront();
  tween::MoveY(view.report.node, kShownY, 1s).Eased(Ease::InQuad);
  timeout = After(20s, [this] { Hide(); });
}

void DailyClosingPopup::Hide() {
  // A tap and the timeout can both arrive; the first clears the flag, and later calls do nothing
  // until the next Show.
  if (!std::exchange(shown, false)) return;
  timeout.Stop();
  tween::MoveY(view.report.node, kHiddenY, 0.5s).Eased(Ease::OutQuad).Then([this] {
    node.SetActive(false);
    // The action is taken out of the member before it runs, so it may call Show and store a new
    // one. Listeners of `hidden` come after it.
    std::exchange(hideAction, {})();
    hidden.Emit();
  });
}

}  // namespace quillmart
