#pragma once

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/local/stand_in.h"

namespace quillmart {

/// Writes events to the log. Nothing leaves the machine.
class LocalAnalytics : public StandIn, public Analytics {
 public:
  using StandIn::StandIn;

  void LogEvent(const std::string& name) override {
    if (!fails) Answer([name] { Log::Info("Analytics event: {}", name); });
  }
};

}  // namespace quillmart
