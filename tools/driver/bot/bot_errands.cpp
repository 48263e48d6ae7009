/*
 * Does the round of chores that start on the street. ErrandsAreDue decides when a round begins,
 * and RunErrands returns to the street before each chore, so one that stops halfway does not block
 * the next. The end of the round is noted and starts the next interval.
 */
#include "driver/bot/bot.h"

namespace quillmart {
namespace {

constexpr Seconds kBetweenErrands = 2min, kBetweenPressingErrands = 30s;
constexpr Seconds kRewardFlight = 1.2s;

}  // namespace

bool Bot::ErrandsAreDue() const {
  const Seconds since = driver.Elapsed() - lastErrands;
  // Under 30 seconds nothing is due, and from two minutes on a round always is. In between, say at
  // 45 seconds, one of the pressing reasons below is needed.
  if (since < kBetweenPressingErrands) return false;
  return since >= kBetweenErrands || outlook.DecorationToBuy() || outlook.CountryWithReward() ||
         outlook.CountryToBeIn() != outlook.Record().userStayBuildingID;
}

void Bot::RunErrands() {
  for (const auto errand :
       {&Bot::TakeVideoOffers, &Bot::TakeRewards, &Bot::LevelUpToys, &Bot::VisitTown, &Bot::Travel}) {
    while (ClearTheWay() && !driver.game->world.quitRequested) continue;
    if (Reach(Screen::Street)) (this->*errand)();
  }
  lastErrands = driver.Elapsed();
}

void Bot::TakeVideoOffers() {
  // These two are too good to miss, however many videos there have been.
  if (videos == Videos::Declined) return;
  if (driver.CanTap("moon")) WatchVideo({"moon", "moon_popup/watch"});
  if (outlook.Record().revenueDoubleBuffTime <= 0) WatchVideo({"revenue_buff", "buff_watch"});
}

void Bot::TakeRewards() {
  const DebugPlayerManager& player = outlook.Player();
  if (player.quests.CheckQuestReward() && (driver.CanTap("quest_reward") || hands.Tap("quest_tab")))
    hands.TapInTurn({"quest_reward", "quest_reward_popup/collect"});
  if (!player.data.postList.empty()) hands.TapInTurn({"menu_mail", "mail_0/take", "mail_popup/close"});

  if (!driver.Sees("menu_achievements/alert") || !hands.Tap("menu_achievements")) return;
  // Walks a copy of the list, since the taps inside let the game run on and may change the
  // original.
  for (const int kind : IntList(player.data.achievementIdList)) {
    const std::string button = fmt::format("achievement_{}/claim", kind);
    if (player.achievements.IsReadyAchivementReward(player.achievements.CurrentRow(Achievement(kind))) &&
        hands.ScrollTo(button)) {
      hands.Tap(button);
    }
  }
}

void Bot::LevelUpToys() {
  if (!outlook.ToyToLevelUp() || !hands.Tap("menu_collection")) return;
  // Asks anew after each level, and gives up at the first tap or scroll that fails.
  while (const auto id = outlook.ToyToLevelUp()) {
    const std::string cell = fmt::format("book_toy_{}", *id);
    if (!hands.ScrollTo(cell) || !hands.TapInTurn({cell, "toy_level_up"})) return;
  }
}

void Bot::Travel() {
  const int country = outlook.CountryToBeIn();
  if (country != outlook.Record().userStayBuildingID) {
    const std::string cell = fmt::format("country_{}", country);
    if (hands.Tap("menu_world_map") && hands.ScrollTo(cell)) hands.Tap(cell);
  }
  // Checked after any journey above, so a reward is fetched only in the country where the bot now
  // stands.
  if (outlook.CountryWithReward() == outlook.Record().userStayBuildingID &&
      hands.TapInTurn({"menu_world_map", "country_reward", "get_reward"})) {
    driver.Wait(kRewardFlight);
  }
}

}  // namespace quillmart
