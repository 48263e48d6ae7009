#pragma once

#include "shell/main_scene/main_scene_logic.h"

namespace quillmart {

/// One line that says what the tutorial wants next, and a finger on the button for it. It goes by the record
/// and the screen, so it also leads back a player who has wandered off, lost a toy or restarted.
class TutorialGuide : public Component {
 public:
  struct Targets {
    Node &leftArrow, &rightArrow, &back, &research, &achievements;
    Node& closeDrawer;  ///< While the instant-creation drawer is out, it covers the research button.
  };

  TutorialGuide(Node& node, Ui& ui, const DebugPlayerManager& player, const ProgressLink& progress,
                const MainSceneLogic& mainScene, Targets targets);

 private:
  struct Advice {
    TextId words;
    Node* target = nullptr;
  };

  void Refresh();
  Advice Advise(int step) const;
  Advice AdviseInShop(int step) const;
  Advice AdviseOnOrder(bool isFirst) const;
  int CountOnBoard(int toyID) const;

  Ui& ui;
  const DebugPlayerManager& player;
  const ProgressLink& progress;
  const MainSceneLogic& mainScene;
  Targets targets;
  Node& strip;
  Text& caption;
  Node& pointer;
};

}  // namespace quillmart
