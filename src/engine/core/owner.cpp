/*
 * Turns an owner's routines and callbacks into tasks for the scheduler. Each task shares the
 * owner's Life, which the scheduler checks before it calls Advance; the pause that Advance returns
 * decides when the task runs again, and no pause ends it.
 */
#include "engine/core/owner.h"

#include "engine/core/log.h"

namespace quillmart {
namespace {

class RoutineTask : public Task {
 public:
  RoutineTask(std::shared_ptr<const Life> life, Routine routine)
      : Task(std::move(life)), routine(std::move(routine)) {}

 private:
  std::optional<Pause> Advance() override { return routine.Resume(); }

  Routine routine;
};

class TimerTask : public Task {
 public:
  TimerTask(std::shared_ptr<const Life> life, Action action, std::optional<Pause> period)
      : Task(std::move(life)), action(std::move(action)), period(period) {}

 private:
  std::optional<Pause> Advance() override {
    // A one-shot timer ends before its action, so its job already reads as stopped inside the
    // action.
    if (!period) End();
    action();
    // The next period counts from this run. If the action throws, this is not reached and the
    // timer does not repeat.
    return period;
  }

  Action action;
  std::optional<Pause> period;
};

}  // namespace

void Life::Report(const std::exception& error) const { Log::Error("{}: {}", name, error.what()); }

Job Owner::StartRoutine(Routine routine) {
  // Without a first pause, Add runs the routine at once.
  return scheduler.Add(std::make_shared<RoutineTask>(life, std::move(routine)), std::nullopt);
}

Job Owner::After(Seconds delay, Action action, Clock clock) {
  return scheduler.Add(std::make_shared<TimerTask>(life, std::move(action), std::nullopt),
                       Pause{StepsIn(delay), clock});
}

Job Owner::Every(Seconds first, Seconds period, Action action, Clock clock) {
  return scheduler.Add(std::make_shared<TimerTask>(life, std::move(action), Pause{StepsIn(period), clock}),
                       Pause{StepsIn(first), clock});
}

}  // namespace quillmart
