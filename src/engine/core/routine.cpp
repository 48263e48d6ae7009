/*
 * Advances a coroutine to its next pause, finishing an awaited routine before the outer one goes
 * on.
 */
#include "engine/core/routine.h"

namespace quillmart {

Routine::~Routine() {
  if (frame) frame.destroy();
}

std::optional<Pause> Routine::Resume() {
  promise_type& promise = frame.promise();
  do {
    if (promise.inner) {
      // An exception from the inner routine leaves through here, so the outer coroutine's body
      // cannot catch it.
      if (const auto pause = promise.inner->Resume()) return pause;
      promise.inner.reset();
    }
    frame.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (frame.done()) return std::nullopt;
  } while (promise.inner);
  return promise.pause;
}

}  // namespace quillmart
