#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// What tells one buff from the other.
struct BuffKind {
  const char* name;
  const char* icon;
  TextId caption, title, effect;
  int PlayerData::*timeLeft;
  void (Offers::*addTime)();
  int shownStep;  ///< The seconds are shown rounded down to this.
};

inline constexpr BuffKind kRevenueBuff{"revenue",
                                       "icons/revenue_buff",
                                       TextId{103086},
                                       TextId{103082},
                                       TextId{103083},
                                       &PlayerData::revenueDoubleBuffTime,
                                       &Offers::AddTimeAdRevenueDoubleBuff,
                                       1};
inline constexpr BuffKind kResearchSpeedBuff{"speed",
                                             "icons/speed_buff",
                                             TextId{103087},
                                             TextId{103084},
                                             TextId{103085},
                                             &PlayerData::researchSpeedBuffTime,
                                             &Offers::AddTimeAdResearchSpeedBuff,
                                             10};

/// Counts one buff down in the record, from what was saved, for as long as its scene lasts.
class BuffTimer : public Component {
 public:
  BuffTimer(Node& node, DebugPlayerManager& player, const BuffKind& kind);

  bool IsRunning() const { return player.data.*kind.timeLeft > 0; }
  /// "19:59".
  std::string TimeText() const;
  /// Starts the buff, unless it is running.
  void Grant();

  const BuffKind& kind;
  Signal<> ticked;
  Signal<> switched;  ///< It has started or run out.

 private:
  void SetTimer();
  void Tick();

  DebugPlayerManager& player;
  Job countdown;
};

/// Shows a buff's time while it runs. There may be several for one buff.
class BuffButton : public Component {
 public:
  /// A captioned button names the buff while it is off.
  BuffButton(Node& node, Ui& ui, BuffTimer& timer, bool captioned);

  FaceButton& button;

 private:
  void Redraw();

  BuffTimer& timer;
  std::string caption;
  Text& timeText;
};

}  // namespace quillmart
