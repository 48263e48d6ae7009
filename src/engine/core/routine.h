#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/time.h"

namespace quillmart {

struct Pause {
  int steps = 1;
  Clock clock = Clock::Game;
};

inline Pause Wait(Seconds length) { return {StepsIn(length), Clock::Game}; }
inline Pause WaitReal(Seconds length) { return {StepsIn(length), Clock::Real}; }
inline Pause NextFrame() { return {1, Clock::Real}; }

/// Work spread over frames, run by `Owner::StartRoutine`. It may `co_await` a pause or another routine.
/// A routine takes its arguments by value and is never a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine();

  /// Runs up to the next pause and returns it, or nothing at the end.
  std::optional<Pause> Resume();

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Pause next) {
    pause = next;
    return {};
  }
  std::suspend_always await_transform(Routine&& routine) {
    inner.emplace(std::move(routine));
    return {};
  }

  Pause pause;
  std::optional<Routine> inner;
  std::exception_ptr failure;
};

}  // namespace quillmart
