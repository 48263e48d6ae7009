/*
 * Turns names of nodes into touches and waits after each one so the game can react. Tap looks
 * repeatedly for a button that may still be on its way, while TapAny looks once. Failure is
 * reported as false, which lets the bot choose another move.
 */
#include "driver/bot/hands.h"

#include <ranges>

namespace quillmart {
namespace {

constexpr Seconds kPauseAfterTouch = 0.45s, kGlance = 0.2s, kTimeToScroll = 1s;
constexpr int kGlancesForAButton = 6;
constexpr int kFramesToCarry = 20;

std::optional<Vec2> PointToTap(const std::vector<Sighting>& sightings, const std::string& name) {
  for (const Sighting& sighting : sightings | std::views::reverse) {
    if (!IsCalled(*sighting.node, name)) continue;
    const auto point = sighting.Reach();
    // Whatever takes the touch at that point must respond, so a button under a dead cover is
    // passed over.
    if (point && sighting.node->world.input.HitTest(*point)->Responds()) return point;
  }
  return std::nullopt;
}

}  // namespace

// Six looks with 0.2 seconds after each make a failure cost about 1.2 seconds.
bool Hands::Tap(const std::string& name) {
  for (int glance = 0; glance < kGlancesForAButton; ++glance) {
    if (TapAny({name})) return true;
    driver.Wait(kGlance);
  }
  return false;
}

bool Hands::TapInTurn(Names names) {
  // Stops at the first name that fails; the taps before it stay made.
  return std::ranges::all_of(names, [this](const std::string& name) { return Tap(name); });
}

bool Hands::TapAny(Names names) {
  const std::vector<Sighting> sightings = LookAt(driver.game->world);
  // Earlier names take precedence, and at most one is tapped.
  for (const std::string& name : names) {
    if (const auto point = PointToTap(sightings, name)) {
      TapAt(*point);
      return true;
    }
  }
  return false;
}

void Hands::TapAt(Vec2 point) {
  driver.Tap(point);
  driver.Wait(kPauseAfterTouch);
}

bool Hands::Carry(const std::string& from, const std::string& to) {
  const auto start = driver.Find(from), end = driver.Find(to);
  if (!start || !end || !start->Reach()) return false;
  Carry(*start->Reach(), end->area.Center());
  return true;
}

void Hands::Carry(Vec2 from, Vec2 to) {
  driver.Drag(from, to, kFramesToCarry);
  driver.Wait(kPauseAfterTouch);
}

bool Hands::ScrollTo(const std::string& name) try {
  if (driver.CanTap(name)) return true;
  driver.ScrollTo(name);
  driver.Wait(kTimeToScroll);
  return true;
} catch (const std::runtime_error&) {
  return false;
}

void Hands::WatchVideo() {
  // The video may take a moment to open, so its end is awaited only after a short wait for its
  // start.
  for (int glance = 0; glance < kGlancesForAButton && !driver.Sees("video"); ++glance) driver.Wait(kGlance);
  while (driver.Sees("video") && !driver.game->world.quitRequested) driver.Wait(kPauseAfterTouch);
  driver.Wait(kPauseAfterTouch);
}

}  // namespace quillmart
