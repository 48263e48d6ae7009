#include "engine/core/scheduler.h"

namespace quillmart {

bool Job::IsRunning() const {
  const auto held = task.lock();
  return held && held->IsRunning();
}

void Job::Stop() {
  if (const auto held = task.lock()) held->End();
}

Job Scheduler::Add(const std::shared_ptr<Task>& task, std::optional<Pause> first) {
  task->order = ++tasksMade;
  if (first) {
    Queue(task, *first);
  } else {
    Run(task);
  }
  return Job(task);
}

void Scheduler::Step() {
  // Both clocks move before anything runs, so that no wait can end in the step that began it.
  Timeline& game = timelines[size_t(Clock::Game)];
  Timeline& real = timelines[size_t(Clock::Real)];
  ++real.now;
  for (gameStepsOwed += timeScale; gameStepsOwed >= 1; --gameStepsOwed) {
    ++game.now;
    RunDue(game);
  }
  RunDue(real);
}

void Scheduler::Queue(std::shared_ptr<Task> task, Pause pause) {
  Timeline& timeline = timelines[size_t(pause.clock)];
  timeline.entries.push({timeline.now + pause.steps, task->order, std::move(task)});
}

void Scheduler::Run(std::shared_ptr<Task> task) {
  if (!task->IsRunning()) return;
  std::optional<Pause> next;
  // Work that threw has ended; its answer was never given.
  if (!task->life->Run([&] { next = task->Advance(); })) return;
  if (next && task->IsRunning()) Queue(std::move(task), *next);
}

void Scheduler::RunDue(Timeline& timeline) {
  while (!timeline.entries.empty() && timeline.entries.top().due <= timeline.now) {
    std::shared_ptr<Task> task = timeline.entries.top().task;
    timeline.entries.pop();
    Run(std::move(task));
  }
}

}  // namespace quillmart
