#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace quillmart {

/// The tutorial's finger, acting out a drag every two seconds.
class GuidePointer : public Component {
 public:
  struct Stroke {
    Node& from;
    Node& to;
  };
  /// Asked before every stroke, since the toys move. Nothing hides the finger for that turn.
  using Route = std::function<std::optional<Stroke>()>;

  GuidePointer(Node& node, Route route);

  /// True if this call started it: it was off, and there is something to show.
  bool On();
  void Off();

 private:
  void Guide();

  Route route;
  Job repeating;
};

}  // namespace quillmart
