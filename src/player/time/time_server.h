#pragma once

#include "player/operations/family.h"
#include "player/time/clock_text.h"

namespace quillmart {

/// The game's own clock. The device's is not trusted: this one is set once, from the network, and then
/// gains a second with each second of game time.
class TimeServer : public Family {
 public:
  using Family::Family;

  void SetCurrentTime(ClockTime time);
  /// Whether it has been set.
  bool InvokeValue() const { return invokeFlag; }
  ClockTime Now() const { return nowServerDateTime; }
  std::string GetCurrentTime() const { return ToClockText(nowServerDateTime); }
  /// Runs the daily reset, once both the time and the save are there.
  void CheckDate();

  /// Raises the offline reward's flag if the board holds anything.
  void GetOffLineRevenue();
  bool OfflineReward() const { return offlineReward; }
  void OfflineRewardRecieve() { offlineReward = false; }

  /// Each second, the first time as the clock is set, which may be before the save is loaded.
  Signal<> ticked;

 private:
  void TimeCheck();

  ClockTime nowServerDateTime = kZeroClockTime;
  bool invokeFlag = false;
  bool offlineReward = false;
  Job ticking;
};

}  // namespace quillmart
