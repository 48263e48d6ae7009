#pragma once

#include <sigc++/trackable.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/scheduler.h"

namespace quillmart {

using Action = std::function<void()>;

/// A node or one of its components, seen as the owner of work. Nothing fires for an owner that has
/// been destroyed; one that is merely inactive keeps working.
class Owner : public sigc::trackable {
 public:
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  bool IsAlive() const { return life->alive; }
  const std::shared_ptr<Life>& GetLife() const { return life; }

  /// Runs the routine up to its first pause before returning.
  Job StartRoutine(Routine routine);
  Job After(Seconds delay, Action action, Clock clock = Clock::Game);
  /// A `first` of 0 s means the next step.
  Job Every(Seconds first, Seconds period, Action action, Clock clock = Clock::Game);
  Job EveryFrame(Action action, Clock clock = Clock::Game) { return Every(0s, 0s, std::move(action), clock); }

  /// Wraps a callback for someone who may outlive this owner: it does nothing once the owner has gone.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [life = life, callback = std::move(callback)](auto&&... args) {
      life->Run([&] { callback(std::forward<decltype(args)>(args)...); });
    };
  }

 protected:
  Owner(Scheduler& scheduler, std::shared_ptr<Life> life) : scheduler(scheduler), life(std::move(life)) {}
  ~Owner() = default;

 private:
  Scheduler& scheduler;
  std::shared_ptr<Life> life;
};

/// A reference, kept across frames, to a node or component that may be destroyed. Test it at each use.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target(target), life(target ? target->GetLife() : nullptr) {}
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return life && life->alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw std::logic_error("a handle was used after its target had gone");
    return *target;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::shared_ptr<const Life> life;
};

}  // namespace quillmart
