#pragma once

#include "data/quest_count_id.h"
#include "engine/core/signal.h"

namespace quillmart {

/// The record's `tutorialStep` once the tutorial is finished.
constexpr int kTutorialSteps = 15;

/// How the store scene's features tell the tutorial and the quest what the player has done, without
/// knowing either. The tutorial's current step is in the player record.
struct ProgressLink {
  /// The action of that tutorial step has been done.
  void TutorialIndex(int step) const { stepDone.Emit(step); }
  /// Shows dialogue `id`, but only while the tutorial is at `step`.
  void ShowTutorialDialLogueId(int id, int step) const { dialogueWanted.Emit(id, step); }
  /// Tells the tutorial's older step counter.
  void Pass(int stepNum) const { passed.Emit(stepNum); }
  /// Brings back the menus that the tutorial keeps out of the way.
  void OffTutorialScreenSetting() const { menusWanted.Emit(); }
  void QuestCounting(QuestCountId event) const { questEvent.Emit(event); }

  /// Kept by the tutorial: one of its steps is showing.
  bool isTutorial = false;

  Signal<int> stepDone;
  Signal<int, int> dialogueWanted;
  Signal<int> passed;
  Signal<> menusWanted;
  Signal<QuestCountId> questEvent;
};

}  // namespace quillmart
