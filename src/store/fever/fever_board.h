#pragma once

#include "player/debug_player_manager.h"
#include "store/fever/fever_popup.h"

namespace quillmart {

/// Turns a full fever gauge into thirty seconds of gift bundles.
class FeverBoard : public Component {
 public:
  struct View {
    Slider& feverGauage;
    Text& feverPercentText;
    Node& countdown;
    Text& minuteText;
    Node& star;
  };

  FeverBoard(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress, FeverPopup& ferverPopup);

  /// Each second of a fever. A full board simply refuses.
  Signal<> bundleWanted;

 private:
  static View BuildView(Node& node, Ui& ui);
  /// Sparkles on the gauge, until the node that it returns is destroyed.
  Node& AddFeverEffect();

  void CheckFever();
  void StartFever();
  Routine FeverTime();
  Routine EndFever();
  void UpdateFeverGuage();
  void UpdateTime(int secondsLeft) { view.minuteText.text = fmt::format("{:02}", secondsLeft); }

  Ui& ui;
  DebugPlayerManager& player;
  ProgressLink& progress;
  FeverPopup& ferverPopup;
  View view;
  bool feverFlag = false;
  Job gifting;
};

}  // namespace quillmart
