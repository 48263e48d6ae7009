#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

/// Gives a node's rectangle a tag, and can report the tagged rectangles that cross it.
class Trigger : public Component {
 public:
  explicit Trigger(Node& node, std::string tag = {});

  /// From now on reports the triggers with that tag, after each step.
  void Watch(std::string otherTag);

  const std::string tag;
  bool enabled = true;
  Signal<Trigger&> entered;
  Signal<Trigger&> exited;  ///< Not for one that was destroyed while inside.

 private:
  bool IsSolid() const { return enabled && node.IsActiveInScene(); }
  void Compare();

  std::vector<std::string> watched;
  std::vector<Handle<Trigger>> inside;
};

}  // namespace quillmart
