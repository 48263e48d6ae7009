/*
 * Plays each clip as a coroutine that advances one step at a time. Every restart raises a turn
 * counter, and a coroutine that wakes to find its own number outdated ends itself, so the old clip
 * never has to be cancelled.
 */
#include "engine/motion/animator.h"

namespace quillmart {

void Animator::Start() {
  if (turns == 0) Restart();
}

void Animator::SetState(int value) {
  if (std::exchange(state, value) != value || turns == 0) Restart();
}

void Animator::Restart() {
  ++turns;
  if (const auto clip = clips.find(state); clip != clips.end()) StartRoutine(Play(&clip->second, turns));
}

Routine Animator::Play(const Clip* clip, int turn) {
  const int steps = StepsIn(clip->length);
  if (clip->pose) clip->pose(0);
  do {
    for (int step = 1; step <= steps; ++step) {
      co_await Wait(kStep);
      if (turn != turns) co_return;
      if (clip->pose) clip->pose(float(step) / steps);
      for (const Event& event : clip->events) {
        if (StepsIn(event.time) == step) event.action();
      }
    }
  } while (clip->loops);
  // An event on the last step may have changed the state already, and then next must not override
  // it.
  if (clip->next && turn == turns) SetState(*clip->next);
}

}  // namespace quillmart
