#pragma once

#include <array>

#include "engine/scene/node.h"
#include "mascot/tutorial/tutorial_step.h"

namespace quillmart {

class Analytics;
class DebugPlayerManager;
class MainMenus;
class ScreenSwipeController;

/// Leads a new player through the fifteen steps. Once a second it shows the current step; the step ends
/// when a screen reports its action, or when the record proves that the action has been done already.
class TutorialController_SgopGame : public Component {
 public:
  /// A step's pointer on some other screen. `on` is repeated at every poll, and `off` may come without it.
  struct Hint {
    Action on, off;
  };

  TutorialController_SgopGame(Node& node, DebugPlayerManager& player, ProgressLink& progress,
                              MainMenus& menus, const ScreenSwipeController& swipe, Analytics& analytics);

  void SetHint(tutorial::Step step, Hint hint) { list.at(step) = std::move(hint); }

  /// Ends the current step, if it is that one.
  void TutorialIndex(int index);
  int GetCurrentTutorialStep() const;
  /// Whether a step is showing.
  bool IsTutorial() const { return progress.isTutorial; }
  bool TutorialOneClear(int index) const { return GetCurrentTutorialStep() < index; }

 private:
  void Start() override;
  void CheckTutorial();
  bool IsAlreadyDone(int step) const;
  void OnTutorial(int index);
  void Finish();

  DebugPlayerManager& player;
  ProgressLink& progress;
  MainMenus& menus;
  const ScreenSwipeController& swipe;
  Analytics& analytics;
  std::array<Hint, kTutorialSteps> list;
  const int stepAtStart;
  Job poll;
};

}  // namespace quillmart
