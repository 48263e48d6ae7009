#pragma once

#include <chrono>

#include "player/operations/family.h"

namespace quillmart {

/// The two stamps of each building, between which lies the time that the player was away.
class PlayTime : public Family {
 public:
  using Family::Family;

  /// Stamps the buildings up to the present one that have no stamps yet, as soon as the clock is set.
  void CreateTimeData();
  /// Moves the first building's current stamp.
  void SaveCurrentTime(const std::string& time);
  /// Brings the present building's last stamp up to its current one.
  void SaveLastTime();

  /// Runs every second. Its first run marks the player's return with the current stamps; they stay there
  /// until the time away has been settled, and from then on all stamps follow the clock.
  void FollowClock();
  /// The time away has been paid for, or has earned nothing.
  void SettleTimeAway();

  /// From the present building's last stamp to its current one; never negative.
  std::chrono::seconds TimeAway() const;

 private:
  bool HasStamps() const;

  Job retry;
  bool returned = false;
  bool settled = false;
};

}  // namespace quillmart
