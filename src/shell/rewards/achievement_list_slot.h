#pragma once

#include "player/operations/achievement_book.h"
#include "shell/ui/widgets.h"

namespace quillmart {

class RewardIcons;

/// One kind of achievement: its task, how far it has come, and the button "claim".
class AchievementListSlot : public Component {
 public:
  AchievementListSlot(Node& node, Ui& ui, AchievementBook& book, RewardIcons& icons, Achievement type);

 private:
  struct View {
    Text& titleText;
    Text& subTitleText;
    Slider& achievementCountSlider;
    Text& countText;
    FaceButton& rewardButton;
  };

  View BuildView() const;
  void UpdateSlot();
  void TouchButton();

  Ui& ui;
  AchievementBook& book;
  RewardIcons& icons;
  Achievement type;
  View view;
  Job rewardAni;
};

}  // namespace quillmart
