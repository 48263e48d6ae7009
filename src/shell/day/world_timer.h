#pragma once

#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

class DailyClosingPopup;
class DebugPlayerManager;

/// A sell slot as the clock sees it: its clerk's break counts down in steps of ten minutes.
class BreakTimeSlot {
 public:
  virtual void ReadyBreakTime() = 0;
  virtual void MinusTenMinuteToBreakTime() = 0;
  virtual bool GetBreakTimeState() const = 0;
  virtual void EndBreakTime() = 0;

 protected:
  ~BreakTimeSlot() = default;
};

/// The business day's clock: ten minutes every ten seconds, from 9:00 until the closing at 21:00.
class WorldTimer : public Component {
 public:
  /// `node` carries the day banner; `clock` shows the time.
  WorldTimer(Node& node, Ui& ui, DebugPlayerManager& player, Pill clock,
             DailyClosingPopup& dailyClosingPopup);

  /// Sweeps the day's number across the screen, and then runs the action.
  void DayNotice(Action action);
  void FinishDay();
  /// Starts the next day.
  void DailyRecodeInit();

  /// A slot is listed once, however often it is added. It must live as long as the scene.
  void AddBreakTimeStoreSellSlot(BreakTimeSlot& storeSellSlot);
  void RemoveBreakTimeStoreSellSlot(BreakTimeSlot& storeSellSlot);
  void MinusTenMinuteToAllBreakTime();

 private:
  void Start() override { StartTicking(); }
  void StartTicking();
  void Tick();
  void ShowTime();
  Routine SweepBanner(Action endAction);

  Ui& ui;
  DebugPlayerManager& player;
  Pill clock;
  DailyClosingPopup& dailyClosingPopup;
  Node& dayNotice;
  Text& dayNoticeText;
  std::vector<BreakTimeSlot*> breakTimeSellslotList;
  Job ticking;
  Job sweeping;
};

}  // namespace quillmart
