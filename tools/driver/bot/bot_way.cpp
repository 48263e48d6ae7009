/*
 * Gets the bot past titles, popups and videos, and moves it between the screens of the store.
 * ClearTheWay handles one obstacle per call and answers false once the store is open with nothing
 * to close. Reach then takes a single step, so a longer way needs several calls.
 */
#include "driver/bot/bot.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

constexpr Seconds kTimeToRead = 1s, kTimeToLookAround = 0.5s;

}  // namespace

bool Bot::ClearTheWay() {
  if (videos == Videos::Watched && driver.Sees("video")) {
    hands.WatchVideo();
    return true;
  }
  const bool onTitle = driver.game->world.SceneName() == scenes::kTitle;
  if (onTitle && LeaveTitle()) return true;
  if (hands.TapAny({"dialogue_box", "comic_page", "new_toy_close", "closing_report"})) {
    driver.Wait(kTimeToRead);
    return true;
  }
  if (hands.TapAny({"order_reward_take", "hire_confirm", "collect", "close_credits", "cancel", "close", "ok",
                    "instant_close"})) {
    return true;
  }
  if (driver.game->world.SceneName() == scenes::kStore) return false;
  if (!hands.TapAny({"tap_to_start", "hub_store", "back"})) driver.Wait(kTimeToLookAround);
  return true;
}

bool Bot::LeaveTitle() {
  if (driver.CanTap("name_entry")) {
    hands.Tap("name_entry");
    driver.Type("Toy Box");
    return hands.Tap("store_name_popup/ok");
  }
  if (!driver.CanTap("privacy")) return false;
  // Either box may be ticked already, and one of these three taps leaves both ticked.
  for (const char* box : {"privacy", "conditions", "privacy"}) {
    // With just privacy ticked, the taps untick it, tick conditions and tick privacy again. With
    // neither ticked, two taps are enough and the third is skipped.
    if (!driver.CanTap("accept")) hands.Tap(box);
  }
  return hands.Tap("accept");
}

bool Bot::Reach(Screen screen) {
  const Screen current = outlook.CurrentScreen();
  if (current == screen) return true;
  // Relies on the order of the Screen values: those past Workshop are left by the back button, the
  // others by arrows.
  hands.Tap(current > Screen::Workshop ? "back" : current < screen ? "right_arrow" : "left_arrow");
  driver.Wait(kTimeToLookAround);
  return driver.game->world.SceneName() == scenes::kStore && outlook.CurrentScreen() == screen;
}

}  // namespace quillmart
