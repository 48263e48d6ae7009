/*
 * Drives the business day from a job that ticks once a second. Ticks add up to steps of ten
 * minutes, steps to hours, and the closing hour stops the job and opens the report. The report's
 * action resets the day's data, starts the ticking again and sweeps in the banner. The counters
 * live in the player's data, and the list of slots on a break is served at each step.
 */
#include "shell/day/world_timer.h"

#include "engine/motion/tween.h"
#include "player/debug_player_manager.h"
#include "shell/day/daily_closing_popup.h"

namespace quillmart {
namespace {

constexpr int kTicksPerStep = 10, kStepsPerHour = 6;
constexpr int kNoon = 12, kDusk = 18;
/// The banner comes in from the right, drifts over the middle, and is whisked back.
constexpr float kBannerOutside = 1300, kBannerShown = 40, kBannerFarSide = -60;

}  // namespace

WorldTimer::WorldTimer(Node& node, Ui& ui, DebugPlayerManager& player, Pill clock,
                       DailyClosingPopup& dailyClosingPopup)
    : Component(node),
      ui(ui),
      player(player),
      clock(clock),
      dailyClosingPopup(dailyClosingPopup),
      dayNotice(node.AddChild("day_banner", {kBannerOutside, 420}, {1000, 230})),
      dayNoticeText(AddRibbon(ui, dayNotice, "", {0, 0}, 1000)) {
  AddIcon(dayNotice, "icons/sun", {0, 165}, 220).node.SendToBack();
}

void WorldTimer::StartTicking() {
  ticking.Stop();
  ticking = Every(1s, 1s, [this] { Tick(); });
  // The first tick follows directly and leaves the second count above zero, so it would not draw
  // the time by itself.
  ShowTime();
  Tick();
}

// Carries over from the smallest unit up. At 9:50 with nine seconds counted, the tick makes ten:
// seconds return to 0, breaks lose a step, the sixth step turns into hour 10, the hour's pay is
// handled and 10:00 is shown.
void WorldTimer::Tick() {
  PlayerData& data = player.data;
  player.save.Set(data.dailySecondCount, data.dailySecondCount + 1);
  if (data.dailySecondCount >= kTicksPerStep) {
    data.dailySecondCount = 0;
    player.save.Set(data.dailyTenMinuteCount, data.dailyTenMinuteCount + 1);
    MinusTenMinuteToAllBreakTime();
  }
  if (data.dailyTenMinuteCount >= kStepsPerHour) {
    player.save.Set(data.dailyTenMinuteCount, 0);
    player.save.Set(data.dailyHour, data.dailyHour + 1);
    player.day.HirePayHourColsing();
  }
  // The count is zero just after a step, so the text is rebuilt once in ten ticks.
  if (data.dailySecondCount == 0) ShowTime();
  if (data.dailyHour >= kClosingHour) FinishDay();
}

void WorldTimer::ShowTime() {
  const PlayerData& data = player.data;
  clock.text.text = ui.dt.Format(TextId{101030}, data.dayCount,
                                 fmt::format("{}:{}0", data.dailyHour, data.dailyTenMinuteCount),
                                 data.dailyHour < kNoon ? "AM" : "PM");
  clock.icon.sprite = data.dailyHour < kDusk ? "icons/sun" : "icons/night";
}

void WorldTimer::FinishDay() {
  ticking.Stop();
  dailyClosingPopup.Show([this] {
    DailyRecodeInit();
    DayNotice({});
  });
}

void WorldTimer::DailyRecodeInit() {
  // StartTicking ticks at once and tests the hour, so the data must be reset before it.
  player.day.DailyDataInit();
  StartTicking();
}

void WorldTimer::DayNotice(Action action) {
  dayNoticeText.text = ui.dt.Format(TextId{101031}, player.data.dayCount);
  // A sweep still under way is stopped, so two never move the banner at once.
  sweeping.Stop();
  sweeping = StartRoutine(SweepBanner(std::move(action)));
}

// Each wait is as long as the move before it, so change them in pairs. The action is taken by
// value and so lives as long as the routine; it may be empty.
Routine WorldTimer::SweepBanner(Action endAction) {
  tween::MoveX(dayNotice, kBannerShown, 0.5s).Eased(Ease::OutQuad);
  co_await Wait(0.5s);
  tween::MoveX(dayNotice, kBannerFarSide, 1.5s).Eased(Ease::InQuad);
  co_await Wait(1.5s);
  tween::MoveX(dayNotice, kBannerOutside, 0.5s).Eased(Ease::OutQuad);
  co_await Wait(0.5s);
  if (endAction) endAction();
}

void WorldTimer::AddBreakTimeStoreSellSlot(BreakTimeSlot& storeSellSlot) {
  RemoveBreakTimeStoreSellSlot(storeSellSlot);
  storeSellSlot.ReadyBreakTime();
  breakTimeSellslotList.push_back(&storeSellSlot);
}

void WorldTimer::RemoveBreakTimeStoreSellSlot(BreakTimeSlot& storeSellSlot) {
  std::erase(breakTimeSellslotList, &storeSellSlot);
}

void WorldTimer::MinusTenMinuteToAllBreakTime() {
  // Walks over a copy, because slots leave the list during the loop.
  for (BreakTimeSlot* slot : std::vector(breakTimeSellslotList)) {
    slot->MinusTenMinuteToBreakTime();
    if (slot->GetBreakTimeState()) continue;
    // The slot is taken out before its break ends, so that it could join again from EndBreakTime
    // without being removed afterwards.
    RemoveBreakTimeStoreSellSlot(*slot);
    slot->EndBreakTime();
  }
}

}  // namespace quillmart
