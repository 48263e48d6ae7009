/*
 * Counts a buff's remaining seconds down in the player's record and tells listeners of each tick
 * and each switch, while the buttons redraw from that record.
 */
#include "research/buffs/buff_timer.h"

namespace quillmart {

BuffTimer::BuffTimer(Node& node, DebugPlayerManager& player, const BuffKind& kind)
    : Component(node), kind(kind), player(player) {
  if (IsRunning()) SetTimer();
}

std::string BuffTimer::TimeText() const {
  // Integer division drops the remainder: 1199 s with a step of 10 becomes 1190, shown as 19:50.
  const int time = player.data.*kind.timeLeft / kind.shownStep * kind.shownStep;
  return fmt::format("{:02}:{:02}", time / 60, time % 60);
}

void BuffTimer::Grant() {
  if (IsRunning()) return;
  (player.offers.*kind.addTime)();
  SetTimer();
  switched.Emit();
}

void BuffTimer::SetTimer() {
  // The job is stored before the first Tick, which may stop it at once if one second was left.
  // That Tick takes a second immediately, so 1200 s first shows as 19:59 with a step of 1.
  countdown = Every(1s, 1s, [this] { Tick(); });
  Tick();
}

void BuffTimer::Tick() {
  int& time = player.data.*kind.timeLeft;
  player.save.Set(time, time - 1);
  ticked.Emit();
  if (IsRunning()) return;
  countdown.Stop();
  switched.Emit();
}

BuffButton::BuffButton(Node& node, Ui& ui, BuffTimer& timer, bool captioned)
    : Component(node),
      button(node.Add<FaceButton>(ui, ButtonLook{.tone = theme::kCream, .icon = timer.kind.icon})),
      timer(timer),
      caption(captioned ? ui.dt.GetMtext(timer.kind.caption) : ""),
      timeText(AddText(node, "time", {0, 6 - node.size.y / 2},
                       {node.size.x * (captioned ? 1.25f : 1.12f), 50}, theme::kBadgeText.Sized(40))) {
  timer.ticked.Connect(*this, [this] { Redraw(); });
  // An idle buff sends no ticks, so the first drawing has to be made here.
  Redraw();
}

void BuffButton::Redraw() {
  button.SetTone(timer.IsRunning() ? theme::kSun : theme::kCream);
  timeText.text = timer.IsRunning() ? timer.TimeText() : caption;
}

}  // namespace quillmart
