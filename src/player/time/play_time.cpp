/*
 * Keeps a last and a current stamp for buildings as text, and measures the time away as the gap
 * between them. CreateTimeData adds missing pairs once the clock is set. FollowClock then moves
 * the current stamps once and holds them until SettleTimeAway, after which the last stamps are
 * brought along too.
 */
#include "player/time/play_time.h"

#include "player/debug_player_manager.h"

namespace quillmart {

void PlayTime::CreateTimeData() {
  retry.Stop();
  if (!player.clock.InvokeValue()) {
    retry = player.After(0.5s, [this] { CreateTimeData(); });
    return;
  }
  while (!HasStamps()) {
    data.lastGamePlayTime.push_back(player.clock.GetCurrentTime());
    data.currentGamePlayTime.push_back(player.clock.GetCurrentTime());
  }
  save.Save(data.lastGamePlayTime, data.currentGamePlayTime);
}

void PlayTime::SaveCurrentTime(const std::string& time) {
  if (!data.currentGamePlayTime.empty()) data.currentGamePlayTime.front() = time;
  save.Save(data.currentGamePlayTime);
}

void PlayTime::SaveLastTime() {
  const int building = player.countries.GetBuildingIDForIndex();
  if (HasStamps()) data.lastGamePlayTime.at(building) = data.currentGamePlayTime.at(building);
  save.Save(data.lastGamePlayTime);
}

void PlayTime::FollowClock() {
  // The exchange is reached only with a set clock, so runs before that do not use up the first
  // one.
  if (!player.clock.InvokeValue() || (std::exchange(returned, true) && !settled)) return;
  std::ranges::fill(data.currentGamePlayTime, player.clock.GetCurrentTime());
  save.Save(data.currentGamePlayTime);
  if (settled) save.Set(data.lastGamePlayTime, data.currentGamePlayTime);
}

void PlayTime::SettleTimeAway() {
  settled = true;
  FollowClock();
}

std::chrono::seconds PlayTime::TimeAway() const {
  if (!HasStamps()) return 0s;
  const int building = player.countries.GetBuildingIDForIndex();
  const auto last = ParseClockText(data.lastGamePlayTime.at(building));
  const auto current = ParseClockText(data.currentGamePlayTime.at(building));
  // Stamps of 10:00:00 and 10:05:00 give 300 seconds; a current stamp before the last one, or an
  // unreadable one, gives 0.
  return last && current ? std::max(*current - *last, 0s) : 0s;
}

bool PlayTime::HasStamps() const { return std::ssize(data.lastGamePlayTime) >= data.userStayBuildingID; }

}  // namespace quillmart
