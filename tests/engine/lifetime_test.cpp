/*
 * Checks when timed work runs and when it stops, for routines, repeated calls, signals, components
 * and scenes. Work belongs to a node and ends with it, while work started on the services outlives
 * a change of scene. Tests advance time by stepping the world, at 60 steps a second, and compare
 * counters with exact numbers.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "support/logged_errors.h"

namespace quillmart {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lifetime : testing::Test {
  World world{1};
  Node& node = world.stage.AddChild("worker");
  int count = 0;
};

// Counts before the first pause, so n pauses give n + 1 counts. The counter is held by pointer and
// must outlive the routine.
Routine Count(
    int* count, Pause pause, Action each = [] {}) {
  for (;;) {
    ++*count;
    each();
    co_await pause;
  }
}

Routine CountTwice(int* count) {
  ++*count;
  co_await Wait(1s);
  ++*count;
}

Routine CountFourTimes(int* count) {
  co_await CountTwice(count);
  co_await CountTwice(count);
}

// A wait of 0.1s is 6 steps, which makes 36000 in an hour plus the first count. A wait of 0.01s is
// shorter than a step and takes a whole one, which makes 216000 plus one.
TEST_F(Lifetime, WaitsCountWholeStepsAndDoNotDrift) {
  int frames = 0;
  node.StartRoutine(Count(&count, Wait(0.1s)));
  node.StartRoutine(Count(&frames, Wait(0.01s)));
  world.Run(1h);
  EXPECT_EQ(count, 36001);
  EXPECT_EQ(frames, 216001);
}

// After one second the first inner routine makes its second count and the next one starts in the
// same step, which gives 3.
TEST_F(Lifetime, ARoutineWaitsForTheRoutinesInsideIt) {
  const Job job = node.StartRoutine(CountFourTimes(&count));
  world.Run(1s);
  EXPECT_EQ(count, 3);
  world.Run(1s);
  EXPECT_EQ(count, 4);
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(Lifetime, OnlyRealTimeRunsWhileTheGameIsPaused) {
  int real = 0;
  node.Every(1s, 1s, [&] { ++count; });
  node.Every(
      1s, 1s, [&] { ++real; }, Clock::Real);
  world.scheduler.timeScale = 0;
  world.Run(3s);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(real, 3);
}

TEST_F(Lifetime, NothingFiresForADestroyedOwner) {
  Node& child = node.AddChild("child");
  const Handle<Node> handle = child;
  Signal<int> signal;
  signal.Connect(child, [&](int) { ++count; });
  child.After(0s, [&] { ++count; });
  child.EveryFrame([&] { ++count; });
  // The guarded callback can still be called after its node is gone. It then does nothing.
  const Action callback = child.Guard([&] { ++count; });

  node.Destroy();
  // Two frames give the zero delay and the per-frame work a chance to fire.
  for (int frame = 0; frame < 2; ++frame) {
    signal.Emit(1);
    callback();
    world.Step();
  }
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(signal.HasHandlers());
}

TEST_F(Lifetime, WorkMayStopItselfOrDestroyItsOwner) {
  Job job;
  // The first pass runs inside StartRoutine, before job is assigned, so its Stop has nothing to
  // act on. The second pass stops the routine, which leaves count at 2.
  job = world.services.StartRoutine(Count(&count, NextFrame(), [&] { job.Stop(); }));
  int destroyed = 0;
  node.StartRoutine(Count(&destroyed, NextFrame(), [&] {
    // The position is changed after Destroy in the same call, so the node must remain usable until
    // the running work returns.
    if (destroyed == 2) node.Destroy();
    node.position.x += 1;
  }));
  world.Run(1s);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(destroyed, 2);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnWork) {
  int failures = 0;
  node.StartRoutine(Count(&failures, NextFrame(), [] { throw std::runtime_error("broken toy"); }));
  node.EveryFrame([&] { ++count; });
  world.Run(1s);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(count, 60);
  // The message carries the name of the node whose work failed.
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("worker: broken toy")));
}

struct Diary : Component {
  Diary(Node& node, std::string& notes) : Component(node), notes(notes) {}
  void Start() override { notes += "start "; }
  void OnEnable() override { notes += "enable "; }
  void OnDisable() override { notes += "disable "; }
  std::string& notes;
};

// The child is switched off through its parent before the first step, so nothing is noted. Later
// it is enabled before it starts, and a second activation enables it without another start.
TEST_F(Lifetime, AComponentStartsOnceWhenItIsFirstActive) {
  std::string notes;
  node.AddChild("child").Add<Diary>(notes);
  node.SetActive(false);
  world.Step();
  EXPECT_EQ(notes, "");
  for (const bool active : {true, false, true}) {
    node.SetActive(active);
    world.Step();
  }
  EXPECT_EQ(notes, "enable start disable enable ");
}

TEST_F(Lifetime, LoadingASceneEndsTheOldOneButNotTheServices) {
  int serviceTicks = 0;
  world.services.EveryFrame([&] { ++serviceTicks; });
  world.DefineScene("busy", [&](Node& scene) { scene.EveryFrame([&] { ++count; }); });
  world.DefineScene("still", [](Node&) {});
  world.LoadScene("busy");
  world.Step();
  world.LoadSceneAsync("still");
  world.Run(1s);
  EXPECT_EQ(world.SceneName(), "still");
  // The old scene keeps running for a moment after LoadSceneAsync is called: one step came before
  // the call, so the other ticks fall after it. The services tick through all 61 steps.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(serviceTicks, 61);
}

TEST_F(Lifetime, ANodeKeepsItsPlaceUnderANewParent) {
  Node& turned = world.stage.AddChild("turned", {100, 50});
  turned.scale = {2, 2};
  turned.rotation = 90;
  node.position = {100, 250};
  node.SetParent(turned);
  // Seen from the new parent the node is 200 units up. Undoing the quarter turn makes that 200 to
  // the right, and the scale of 2 halves it to 100.
  EXPECT_NEAR(glm::distance(node.position, {100, 0}), 0, 0.01);
  EXPECT_NEAR(glm::distance(node.WorldPosition(), {100, 250}), 0, 0.01);
}

}  // namespace
}  // namespace quillmart
