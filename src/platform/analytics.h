#pragma once

#include <string>

namespace quillmart {

/// Counts what players do, by the standard names of events: "tutorial_begin".
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace quillmart
