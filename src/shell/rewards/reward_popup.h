#pragma once

#include "data/reward_code.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

class RewardIcons;

/// "12.0K" for gold, and the plain number for chocolate and fuel. Nothing for the other kinds.
std::optional<std::string> RewardText(const DTHandler& dt, RewardCode code, int value, int unit);

/// Shows a reward that has been booked already, so that ending the game while it is open loses nothing.
class RewardPopup : public PopupController {
 protected:
  RewardPopup(Node& node, Ui& ui, RewardIcons& icons, TextId heading);

  void Present(RewardCode code);
  /// The "collect" button.
  virtual void CustomHide();
  void Burst();

  Text& rewardAmountText;

 private:
  RewardIcons& icons;
  Image& rewardImage;
  RewardCode rewardCode = RewardCode::Gold;
};

}  // namespace quillmart
