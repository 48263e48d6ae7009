#pragma once

#include "driver/driver.h"

namespace quillmart {

/// The bot's only way to change anything: the driver's touches, at a person's pace. A popup can come between
/// any two of them, so what cannot be done answers false and is simply tried again later.
class Hands {
 public:
  using Names = std::initializer_list<std::string>;

  explicit Hands(Driver& driver) : driver(driver) {}

  /// Waits a moment for the node to take taps.
  bool Tap(const std::string& name);
  /// Stops at the first that fails.
  bool TapInTurn(Names names);
  /// Taps the first of these that takes a tap right now.
  bool TapAny(Names names);
  bool Carry(const std::string& from, const std::string& to);
  void Carry(Vec2 from, Vec2 to);
  bool ScrollTo(const std::string& name);
  /// Sits through the video that the last tap asked for.
  void WatchVideo();

 private:
  void TapAt(Vec2 point);

  Driver& driver;
};

}  // namespace quillmart
