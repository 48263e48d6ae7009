#pragma once

#include "research/buffs/buff_timer.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

class AdManager;

/// Offers a buff for a video. One that is running shows its time in place of its picker.
class ADBuffPopup : public PopupController {
 public:
  ADBuffPopup(Node& node, Ui& ui, AdManager& ads, BuffTimer& revenue, BuffTimer& speed);

  /// Opens with that buff picked, or the other one if it is running.
  void CustomShow(const BuffTimer& wanted);

 private:
  struct Choice {
    BuffTimer& timer;
    Toggle& picker;
    Node& timeView;
    Text& timeText;
  };

  void AddCard(BuffTimer& timer, float x);
  void SetUI();
  Choice* Picked();
  void TouchShowAd();

  AdManager& ads;
  ToggleGroup& group;
  Button& watchButton;
  std::vector<Choice> choices;
};

}  // namespace quillmart
