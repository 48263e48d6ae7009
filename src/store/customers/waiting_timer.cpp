/*
 * Counts a customer's patience down once a second and shows it as a coloured bar and a time. The
 * routine reports through signals, and `lockFlag` is what makes it stop early, checked before each
 * second is taken off and again before `ended`.
 */
#include "store/customers/waiting_timer.h"

namespace quillmart {
namespace {

constexpr float kMiddleFrom = 0.6f;
constexpr float kMiddleTo = 0.3f;

}  // namespace

WaitingTimer::WaitingTimer(Node& node)
    : Component(node),
      slider(AddBar(node, "patience", {0, 0}, node.size, theme::kMint)),
      timeText(AddText(node, "patience_time", {0, 1}, node.size, theme::kSmall.Sized(36))) {
  Show();
}

void WaitingTimer::StartWaitingTimer(std::optional<int> sociability) {
  // A restart must drop the old routine, or two would each take a second off.
  counting.Stop();
  counting = StartRoutine(CountDown());
  if (sociability) CalcTime(*sociability);
}

void WaitingTimer::CalcTime(int sociability) {
  // A sociability of 20 gives 120 + 20 * 120 / 100 = 144 seconds.
  totalTime = currentValue = kBasePatience + sociability * kBasePatience / 100;
  Show();
}

Routine WaitingTimer::CountDown() {
  while (currentValue > 0) {
    if (lockFlag) co_return;
    currentValue -= 1;
    Show();
    // With 120 seconds in total, this holds from 71 seconds left down to 36.
    if (slider.Value() < kMiddleFrom && slider.Value() >= kMiddleTo) ranLow.Emit();
    if (slider.Value() <= 0) ranOut.Emit();
    co_await Wait(1s);
  }
  co_await Wait(0.5s);
  if (!lockFlag) ended.Emit();
}

void WaitingTimer::Show() {
  slider.SetValue(currentValue / totalTime);
  const float share = slider.Value();
  const theme::Tone& tone = share >= kMiddleFrom ? theme::kMint
                            : share >= kMiddleTo ? theme::kSun
                                                 : theme::kCoral;
  BoxStyle& fill = slider.fill.Get<Box>()->style;
  fill.fill = tone.base;
  fill.lip = tone.shade;

  // Counts tens of seconds, rounded up, six to a minute: 61 gives 7, shown as "01:10".
  const int tens = (std::max(int(currentValue), 0) + 9) / 10;
  timeText.text = fmt::format("{:02}:{:02}", tens / 6, tens % 6 * 10);
  ticked.Emit();
}

}  // namespace quillmart
