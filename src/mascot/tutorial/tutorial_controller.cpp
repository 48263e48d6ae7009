/*
 * Drives the player through a numbered sequence of steps whose position lives in the save. After
 * Start, a poll looks at the current step and either ends it, because the record or the screen
 * shows it is done, or shows it again. Reports from the progress link and the player take the same
 * way out through TutorialIndex, which moves the save on by one step. The shared isTutorial flag
 * tells whether the current step has been shown yet.
 */
#include "mascot/tutorial/tutorial_controller.h"

#include "platform/analytics.h"
#include "player/debug_player_manager.h"
#include "shell/main_scene/screen_swipe_controller.h"

namespace quillmart {
namespace {

constexpr float kFeverGiftPoints = 75;
constexpr int kWelcomeChoco = 10;
constexpr int kHireDialogue = 8, kShowcaseDialogue = 9;

}  // namespace

using namespace tutorial;

TutorialController_SgopGame::TutorialController_SgopGame(Node& node, DebugPlayerManager& player,
                                                         ProgressLink& progress, MainMenus& menus,
                                                         const ScreenSwipeController& swipe,
                                                         Analytics& analytics)
    : Component(node),
      player(player),
      progress(progress),
      menus(menus),
      swipe(swipe),
      analytics(analytics),
      stepAtStart(player.data.tutorialStep) {
  // Both sources may report the same step, or report one late; TutorialIndex drops a report that
  // does not match the current step.
  progress.stepDone.Connect(*this, [this](int step) { TutorialIndex(step); });
  player.tutorialStepDone.Connect(*this, [this](int step) { TutorialIndex(step); });
}

void TutorialController_SgopGame::Start() {
  // A finished save gets no poll, and TutorialIndex turns down later reports by its own check.
  if (stepAtStart >= kFinished) return;
  menus.TutorialScreenSetting(stepAtStart);
  poll = Every(1s, 1s, [this] { CheckTutorial(); });
}

int TutorialController_SgopGame::GetCurrentTutorialStep() const { return player.data.tutorialStep; }

void TutorialController_SgopGame::CheckTutorial() {
  // A step that ends at once makes way for the next within the same poll.
  for (int step = -1; step != GetCurrentTutorialStep();) {
    // The loop goes on only while the step keeps changing. With two toys made and none merged,
    // step 1 ends, step 2 ends, step 3 is shown, and the next comparison stops it.
    step = GetCurrentTutorialStep();
    if (step < 0 || step >= kFinished) return;
    IsAlreadyDone(step) ? TutorialIndex(step) : OnTutorial(step);
  }
}

bool TutorialController_SgopGame::IsAlreadyDone(int step) const {
  // Most cases read lasting counts, so a step done before it was asked for, or before a restart,
  // still counts.
  const PlayerData& data = player.data;
  const bool isOutside = swipe.GetState() == ScreenSwipeController::State::Left;
  switch (step) {
    case kGoInside:
      return !isOutside;
    case kFirstToy:
      return data.toygenCount >= 1;
    case kSecondToy:
      return data.toygenCount >= 2;
    case kMerge:
      return std::ranges::count(data.collectToyList, kFirstOrderToy) > 0;
    case kOpenFloor:
      return data.openStoreSlotCount > 0;
    case kHire:
      return player.staff.Count() > 0;
    case kStockShowcase:
      // A cleared order counts too, since the showcase may be empty again by then.
      return !data.showcaseToyIdList.empty() || data.orderClearCount > 0;
    case kFirstOrder:
      return data.orderClearCount > 0;
    case kEndFever:
    case kCloseAchievements:
      // Neither a fever nor an open popup outlasts its scene.
      return step == stepAtStart;
    case kGoOutside:
      return isOutside;
    case kMoon:
      // The game ended between the moon's payment and its report.
      return step == stepAtStart && !player.moongen && player.achievements.Count(Achievement::ShowMoonAD) > 0;
    // These steps leave no proof to look up, so they wait for TutorialIndex to be called.
    default:
      return false;
  }
}

void TutorialController_SgopGame::OnTutorial(int index) {
  if (index == kGoInside) analytics.LogEvent("tutorial_begin");
  menus.TutorialScreenSetting(index);
  // The flag is still false only on the first showing of a step, so later polls do not open the
  // dialogue again.
  if (!std::exchange(progress.isTutorial, true)) {
    if (index == kHire) progress.ShowTutorialDialLogueId(kHireDialogue, kHire);
    if (index == kStockShowcase) progress.ShowTutorialDialLogueId(kShowcaseDialogue, kStockShowcase);
  }
  if (list[index].on) list[index].on();
  // This step asks nothing of the player. Ending it right after the payment keeps the next poll
  // from paying again.
  if (index == kFeverGift) {
    player.wallet.AddFever(kFeverGiftPoints);
    TutorialIndex(kFeverGift);
  }
}

void TutorialController_SgopGame::TutorialIndex(int index) {
  if (index != GetCurrentTutorialStep() || index >= kFinished) return;
  // Takes the old pointer down while its step is still the current one.
  if (const Action& off = list.at(index).off) off();
  player.save.Set(player.data.tutorialStep, index + 1);
  // Makes the next step count as new in OnTutorial, which sets the flag again.
  progress.isTutorial = false;
  // The moon is step 14, so ending it stores 15, which is kFinished.
  if (index + 1 == kFinished) Finish();
}

void TutorialController_SgopGame::Finish() {
  // If the poll itself led here, its loop still makes one more pass and returns on seeing
  // kFinished.
  poll.Stop();
  menus.OffTutorialScreenSetting();
  analytics.LogEvent("tutorial_complete");
  player.mail.ProvidePostReward(PostReward::Choco, kWelcomeChoco, 0);
}

}  // namespace quillmart
