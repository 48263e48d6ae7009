/*
 * Starts the game clock from a given time and moves it on with a repeating job that emits ticked.
 */
#include "player/time/time_server.h"

#include "engine/core/log.h"
#include "player/debug_player_manager.h"

namespace quillmart {

void TimeServer::SetCurrentTime(ClockTime time) {
  invokeFlag = true;
  nowServerDateTime = time;
  CheckDate();
  // Setting the clock again must not leave two jobs, each adding its second.
  ticking.Stop();
  ticking = player.Every(1s, 1s, [this] { TimeCheck(); });
  TimeCheck();
}

void TimeServer::CheckDate() {
  // The time and the save may come in either order, so a call that finds one missing does nothing.
  if (!invokeFlag || !save.IsLoaded()) return;
  const std::chrono::year_month_day date = DateOf(nowServerDateTime);
  player.offers.DailyRewardInit(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

void TimeServer::TimeCheck() {
  nowServerDateTime += 1s;
  player.server = true;
  ticked.Emit();
}

void TimeServer::GetOffLineRevenue() {
  if (data.researchToyList.empty()) return;
  Log::Debug("오프라인 수익 주세요");
  offlineReward = true;
}

}  // namespace quillmart
