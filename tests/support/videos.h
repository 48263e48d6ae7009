#pragma once

#include "driver/driver.h"

namespace quillmart {

/// Sits through the video that has just been asked for, until its reward has arrived.
inline void WatchVideo(Driver& driver) {
  driver.WaitFor("video/close", 2s);
  driver.WaitUntil([&] { return !driver.Sees("video"); }, 5s);
  driver.Wait(0.1s);
}

/// Closes it early instead.
inline void SkipVideo(Driver& driver) {
  driver.WaitFor("video/close", 2s);
  driver.Tap("video/close");
  driver.Wait(0.1s);
}

}  // namespace quillmart
