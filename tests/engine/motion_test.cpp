/*
 * Moves one node through tweens, an animator, triggers and a body, and checks where it ends up. A
 * test sets its motion up first and then advances simulated time with Run or Step. Callbacks
 * append to one shared string, which shows both what fired and in which order.
 */
#include <gtest/gtest.h>

#include "engine/motion/animator.h"
#include "engine/motion/body.h"
#include "engine/motion/tween.h"
#include "engine/scene/trigger.h"
#include "engine/scene/world.h"

namespace quillmart {
namespace {

struct Motion : testing::Test {
  World world{1};
  Node& node = world.stage.AddChild("mover", {0, 0}, {10, 10});
  std::string notes;
};

TEST_F(Motion, ADelayedTweenStartsFromWhereItFindsTheNodeAndEndsOnTime) {
  tween::MoveX(node, 300, 1s).Delayed(0.5s).Then([&] { notes += "done"; });
  // The node moves after the tween is made but before its delay ends. At one second half the tween
  // has run: from 100 that gives 200, while a start taken at creation would give 150.
  node.position.x = 100;
  world.Run(1s);
  EXPECT_FLOAT_EQ(node.position.x, 200);
  world.Run(0.5s - kStep);
  EXPECT_EQ(notes, "");
  world.Step();
  EXPECT_EQ(node.position.x, 300);
  EXPECT_EQ(notes, "done");
}

TEST_F(Motion, TheLaterTweenKeepsAPropertyAndTheEarlierStillEnds) {
  tween::Fade(node, 0, 1s).Then([&] { notes += "done"; });
  world.Run(0.2s);
  tween::Fade(node, 1, 0.1s);
  world.Run(1s);
  EXPECT_EQ(node.alpha, 1);
  EXPECT_EQ(notes, "done");
}

TEST_F(Motion, APathRunsThroughCanvasPointsAtAnEvenSpeed) {
  world.stage.position = {1000, 0};
  tween::Path(node, {{1300, 0}, {1300, 100}}, 4s);
  // The way is 300 across plus 100 down, so 4 seconds mean 100 units a second: after 3.5 seconds
  // the node is 50 into the second leg.
  world.Run(3.5s);
  EXPECT_NEAR(glm::distance(node.WorldPosition(), {1300, 50}), 0, 0.1);
}

TEST_F(Motion, AnAnimatorFiresEventsOnlyForTheClipThatIsPlaying) {
  auto& animator = node.Add<Animator>();
  animator.Define(1, {.length = 1s, .events = {{0.5s, [&] { notes += "one "; }}}, .next = 2});
  animator.Define(2, {.length = 1s, .loops = true, .events = {{1s, [&] { notes += "two "; }}}});
  animator.SetState(1);
  // The first clip fires at 0.5 seconds and hands over at 1; the second fires at its end, at 2 and
  // 3 seconds.
  world.Run(3.5s);
  animator.SetState(0);
  world.Run(3s);
  EXPECT_EQ(notes, "one two two ");
}

TEST_F(Motion, AThrownBodyCrossesATriggerAndComesToRestOnItsFloor) {
  node.Add<Trigger>("Coin");
  auto& line = world.stage.AddChild("line", {60, 0}, {20, 1000}).Add<Trigger>();
  line.Watch("Coin");
  line.entered.Connect(line, [&](Trigger& other) { notes += other.tag + " in, "; });
  line.exited.Connect(line, [&](Trigger&) { notes += "out"; });
  auto& body = node.Add<Body>();
  body.floor = -50;
  body.AddImpulse({1, 2});
  world.Run(5s);
  EXPECT_EQ(notes, "Coin in, out");
  EXPECT_EQ(node.position.y, -50);
}

}  // namespace
}  // namespace quillmart
