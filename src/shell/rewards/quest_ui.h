#pragma once

#include "data/quest_count_id.h"
#include "engine/motion/animator.h"
#include "shell/ui/widgets.h"

namespace quillmart {

class DebugPlayerManager;
class QuestRewardPopup;

/// The running quest, on a panel that folds out of its tab.
class QuestUI : public Component {
 public:
  QuestUI(Node& node, Ui& ui, DebugPlayerManager& player, QuestRewardPopup& questRewardPopup);

  void QuestCounting(QuestCountId id);

 private:
  enum State { kIdle, kShow, kHide, kShowIdle };
  struct View {
    Node& panel;
    Text& questText;
    Slider& progress;
    FaceButton& rewardButton;
    Button& tab;
    Node& doneMark;
  };

  static View BuildView(Node& node, Ui& ui);
  void DefineClips();
  /// Draws the next quest if none is running.
  void SetQuest();
  void ReloadUI();
  void TouchGetRewardButton();
  void TouchButton() { animator.SetState(animator.State() == kIdle ? kShow : kHide); }

  Ui& ui;
  DebugPlayerManager& player;
  QuestRewardPopup& questRewardPopup;
  View view;
  Animator& animator;
};

}  // namespace quillmart
