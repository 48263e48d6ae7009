/*
 * Plays touches and key presses into a world and checks which widget reacts. Buttons add their
 * name to one shared string when tapped, so a test reads off who was hit, and an empty string
 * means nobody. Input is handed over between steps, and the world is stepped so that widgets can
 * act on it.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_entry.h"

namespace quillmart {
namespace {

struct Touches : testing::Test {
  Button& AddButton(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Button& button = parent.AddChild(name, at, size).Add<Button>();
    button.tapped.Connect(button, [this, name] { taps += name; });
    return button;
  }
  // Moves in equal parts with a step before each: five frames from -200 to 200 pass -120, -40, 40
  // and 120. With no frames the finger goes down and up without a move.
  void Swipe(Vec2 from, Vec2 to, int frames = 0) {
    world.input.Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      world.Step();
      world.input.Move(glm::mix(from, to, float(frame) / frames));
    }
    world.Step();
    world.input.Release(to);
    world.Step();
  }
  std::string Tap(Vec2 at) {
    Swipe(at, at);
    // Emptying the string keeps one tap out of the next result.
    return std::exchange(taps, {});
  }

  World world{1};
  std::string taps;
};

// The point 150 is inside the front button, which reaches to 200, but outside its group, which
// reaches to 50. Clipping therefore gives it to the button behind. A group that is not
// interactable still swallows the touch until it also stops blocking.
TEST_F(Touches, LandOnWhatIsInFrontAndUsable) {
  AddButton(world.stage, "back", {0, 0}, {600, 600});
  Node& group = world.stage.AddChild("group", {0, 0}, {100, 100});
  AddButton(group, "front", {0, 0}, {400, 400});
  EXPECT_EQ(Tap({150, 0}), "front");
  group.clips = true;
  EXPECT_EQ(Tap({150, 0}), "back");
  group.interactable = false;
  EXPECT_EQ(Tap({0, 0}), "");
  group.blocksTouches = false;
  EXPECT_EQ(Tap({0, 0}), "back");
}

// The left button ends at -30. A tap 30 units beyond still counts, one 60 units beyond does not.
// At 20 the right button is near as well, but the left one really lies there and wins.
TEST_F(Touches, SmallButtonsReachOutButNeverOverANeighbour) {
  world.stage.AddChild("panel", {0, 0}, {900, 900}).Add<Touchable>();
  AddButton(world.stage, "left", {0, 0}, {60, 60});
  AddButton(world.stage, "right", {70, 0}, {60, 60});
  EXPECT_EQ(Tap({20, 0}), "left");
  EXPECT_EQ(Tap({-60, 0}), "left");
  EXPECT_EQ(Tap({-90, 0}), "");
}

TEST_F(Touches, LettingGoElsewhereOrLosingTheButtonIsNoTap) {
  Button& button = AddButton(world.stage, "button", {0, 0}, {200, 200});
  Swipe({0, 0}, {500, 0}, 3);
  EXPECT_FALSE(button.node.pushedIn);
  // The node goes away while its own press is being handled, so the release finds no button.
  button.pressed.Connect(button, [&](const Touch&) { button.node.Destroy(); });
  EXPECT_EQ(Tap({0, 0}), "");
}

// Six rows of 200 in a window of 600 leave 600 to scroll. The drag starts on a button, but the
// list takes it over and no tap results. Letting go leaves the list short of its end, and it
// glides the rest of the way.
TEST_F(Touches, AListTakesOverADragFromItsButtonsAndGlidesToItsEnd) {
  auto& list = world.stage.AddChild("list", {0, 0}, {400, 600}).Add<ScrollView>(ScrollView::Axis::Vertical);
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddButton(list.content, name, {0, 0}, {400, 200});
  Grid{.cell = {400, 200}}.Arrange(list.content);
  list.SetOffset(0);
  EXPECT_EQ(Tap({0, 200}), "a");

  Swipe({0, -200}, {0, 200}, 5);
  EXPECT_EQ(taps, "");
  EXPECT_LT(list.Offset(), 600);
  world.Run(2s);
  EXPECT_EQ(list.Offset(), 600);
  EXPECT_EQ(Tap({0, -200}), "f");
}

TEST_F(Touches, AnEntryComposesKoreanAndErasesWholeCharacters) {
  Node& field = world.stage.AddChild("field", {0, 0}, {400, 150});
  auto& entry =
      field.Add<TextEntry>(field.AddChild("label").Add<Text>("", TextStyle{}), field.AddChild("hint"));
  world.input.Type("unfocused");
  Tap({0, 0});
  // 포 must outlast both Backspaces: the first follows a newline and a stray byte that is not valid
  // UTF-8, the second comes while ㅁ is still being composed.
  world.input.Type("포\n\xFF");
  world.input.PressKey("Backspace");
  world.input.Compose("ㅁ");
  world.input.PressKey("Backspace");
  world.input.Compose("미");
  world.Step();
  EXPECT_EQ(entry.Value(), "포미");
  // Typing the composed syllable makes it final. It must replace the composition, or the value
  // would end in 미 twice.
  world.input.Type("미");
  world.Step();
  EXPECT_EQ(entry.Value(), "포미");
  field.SetActive(false);
  EXPECT_FALSE(world.input.keyboardFocus);
}

}  // namespace
}  // namespace quillmart
