#pragma once

#include <optional>

#include "shell/ui/widgets.h"

namespace quillmart {

/// A customer's patience: a bar, filling its node, that runs down second by second.
class WaitingTimer : public Component {
 public:
  explicit WaitingTimer(Node& node);

  /// `sociability` is the clerk's, in percent of extra patience.
  void StartWaitingTimer(std::optional<int> sociability);
  /// Stops the count for good.
  void Lock() { lockFlag = true; }
  bool IsLocked() const { return lockFlag; }
  /// The time left, rounded up to ten seconds: "01:50".
  const std::string& TimeText() const { return timeText.text; }

  Signal<> ticked;
  Signal<> ranLow;  ///< Every second while the bar is in its middle.
  Signal<> ranOut;
  Signal<> ended;  ///< A moment after it ran out, unless it was locked in between.

 private:
  static constexpr float kBasePatience = 120;

  Routine CountDown();
  void CalcTime(int sociability);
  void Show();

  Slider& slider;
  Text& timeText;
  float totalTime = kBasePatience;
  float currentValue = kBasePatience;
  bool lockFlag = false;
  Job counting;
};

}  // namespace quillmart
