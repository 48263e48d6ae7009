#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace quillmart {

/// Plays one clip at a time, chosen by an integer state.
class Animator : public Component {
 public:
  struct Event {
    Seconds time;
    Action action;
  };
  struct Clip {
    Seconds length = 0s;
    bool loops = false;
    /// Called with the progress, 0 to 1, at once and then on every step.
    std::function<void(float)> pose;
    std::vector<Event> events;
    /// The state to go to at the end.
    std::optional<int> next;
  };

  using Component::Component;

  void Define(int state, Clip clip) { clips[state] = std::move(clip); }
  /// Plays the state's clip unless it is playing already. A state without a clip just stops the last.
  void SetState(int value);
  void Restart();
  int State() const { return state; }

 private:
  void Start() override;
  Routine Play(const Clip* clip, int turn);

  std::map<int, Clip> clips;
  int state = 0;
  int turns = 0;
};

}  // namespace quillmart
