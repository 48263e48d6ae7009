#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "engine/core/life.h"
#include "engine/core/routine.h"

namespace quillmart {

/// One piece of timed work: a routine, a timer or a tween.
class Task {
 public:
  explicit Task(std::shared_ptr<const Life> life) : life(std::move(life)) {}
  virtual ~Task() = default;

  bool IsRunning() const { return !ended && life->alive; }
  void End() { ended = true; }

 private:
  friend class Scheduler;
  /// Does the next bit of work, and says when to go on, if at all.
  virtual std::optional<Pause> Advance() = 0;

  std::shared_ptr<const Life> life;
  uint64_t order = 0;
  bool ended = false;
};

/// A hold on timed work, to stop it early. Dropping the job lets the work run on.
class Job {
 public:
  Job() = default;
  explicit Job(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  /// Safe at any time, also from inside the work itself: a routine then ends at its next pause.
  void Stop();

 protected:
  std::weak_ptr<Task> task;
};

/// Counts whole steps on both clocks, and runs the tasks that are due in the order they were made.
class Scheduler {
 public:
  /// Without a first pause the task begins before this returns.
  Job Add(const std::shared_ptr<Task>& task, std::optional<Pause> first);
  void Step();
  void Clear() { timelines = {}; }

  Seconds Now(Clock clock) const { return timelines[size_t(clock)].now * kStep; }

  /// Game steps for each real one; 0 stops game time.
  double timeScale = 1;

 private:
  struct Entry {
    int64_t due;
    uint64_t order;
    std::shared_ptr<Task> task;

    bool operator>(const Entry& other) const {
      return due != other.due ? due > other.due : order > other.order;
    }
  };
  struct Timeline {
    int64_t now = 0;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> entries;
  };

  void Queue(std::shared_ptr<Task> task, Pause pause);
  void Run(std::shared_ptr<Task> task);
  void RunDue(Timeline& timeline);

  std::array<Timeline, 2> timelines;
  double gameStepsOwed = 0;
  uint64_t tasksMade = 0;
};

}  // namespace quillmart
