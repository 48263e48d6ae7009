/*
 * Runs the bot's turns until the time is up and picks one action for each. A turn first clears
 * whatever is in the way, then follows the tutorial, then runs due errands, and otherwise works in
 * the shop. The result of the turn sets the pause before the next look at the game.
 */
#include "driver/bot/bot.h"

#include "mascot/tutorial/tutorial_step.h"

namespace quillmart {
namespace {

constexpr Seconds kIdlePause = 0.5s;
/// Nobody watches videos without end: one a minute on average, and a few in a row at most.
constexpr Seconds kTimePerVideo = 1min;
constexpr int kVideosInARow = 3;

}  // namespace

const Milestones& Bot::Play(Seconds length, Videos choice) {
  videos = choice;
  for (const Seconds end = driver.Elapsed() + length; driver.Elapsed() < end;) {
    milestones.Note(outlook, driver.Elapsed());
    if (driver.game->world.quitRequested) driver.Restart();
    const double purse = outlook.Purse();
    // Half of a rise in the purse joins the budget, and a fall adds nothing. From 100 to 160, a
    // budget of 20 becomes 50, capped by the purse.
    toyBudget = std::min(purse, toyBudget + std::max(0.0, purse - std::exchange(lastPurse, purse)) / 2);
    driver.Wait(TakeTurn() ? kStep : kIdlePause);
  }
  milestones.Note(outlook, driver.Elapsed());
  return milestones;
}

bool Bot::TakeTurn() {
  if (ClearTheWay()) return true;
  if (outlook.Record().tutorialStep < kTutorialSteps) return FollowTutorial();
  if (ErrandsAreDue()) {
    if (Reach(Screen::Street)) RunErrands();
    return true;
  }
  return Reach(Screen::Shop) && (OpenAndStaffFloors() || ServeCustomers() || SendToyToTown() || TendBoard());
}

bool Bot::FollowTutorial() {
  // What is done before its hint shows may not count.
  if (!driver.Sees("tutorial_hint")) return false;
  const int step = outlook.Record().tutorialStep;
  if (step >= tutorial::kGoOutside) {
    if (!Reach(Screen::Street)) return true;
    return hands.Tap(step <= tutorial::kOpenAchievements ? "menu_achievements" : "moon");
  }
  if (!Reach(Screen::Shop)) return true;
  if (step < tutorial::kOpenFloor) return TendBoard();
  return OpenAndStaffFloors() || ServeCustomers() || TendBoard();
}

bool Bot::FeelsLikeVideo() const {
  return videos == Videos::Watched && outlook.Record().tutorialStep >= kTutorialSteps &&
         driver.Elapsed() >= nextVideo;
}

bool Bot::WatchVideo(Hands::Names taps) {
  if (!hands.TapInTurn(taps)) return false;
  // Unused time is credited for two videos at most. After a long break at minute 10, successive
  // calls give 9, 10 and 11, so the fourth has to wait.
  nextVideo = std::max(nextVideo, driver.Elapsed() - (kVideosInARow - 1) * kTimePerVideo) + kTimePerVideo;
  hands.WatchVideo();
  return true;
}

}  // namespace quillmart
