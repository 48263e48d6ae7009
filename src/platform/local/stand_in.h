#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

/// What the stand-ins for outside services share: they answer on a later frame, and can be made to fail.
class StandIn : public Component {
 public:
  using Component::Component;

  bool fails = false;
  Seconds latency = 0s;

 protected:
  Job Answer(Action action) { return After(latency, std::move(action), Clock::Real); }
};

/// Takes the player's yes or no to a stand-in's question. To be called once.
using Reply = std::function<void(bool yes)>;

}  // namespace quillmart
