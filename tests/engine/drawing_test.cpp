/*
 * Paints small scenes into an offscreen bitmap and checks the pixels, the areas repainted and the
 * warnings logged. The canvas is 1440 by 2560 units with its origin in the middle and y pointing
 * up, so on the 180 by 320 screen one pixel covers 8 units. Draw returns the areas it painted,
 * which lets the tests tell a skipped frame from a partial one. Sprite tests draw more than once
 * to show that a bad file is reported a single time.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/draw/offscreen.h"
#include "engine/draw/sprite_library.h"
#include "engine/io/locations.h"
#include "engine/scene/world.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/logged_errors.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);

struct Drawing : testing::Test {
  Box& AddBox(Vec2 at, Vec2 size, BoxStyle style) {
    return world.stage.AddChild("box", at, size).Add<Box>(style);
  }

  SpriteLibrary sprites{DefaultAssetsFolder() / "sprites"};
  World world{1};
  Offscreen screen{{180, 320}, sprites};
};

// The dot is 80 units or 10 pixels wide and moves by 16 units or 2 pixels. Old and new place
// together make one area of 12 by 10 pixels.
TEST_F(Drawing, AStillScreenIsNotRepaintedAndAChangeOnlyWhereItIs) {
  AddBox({0, 0}, kCanvasSize, {kBlue});
  Box& dot = AddBox({0, 0}, {80, 80}, {kRed, 40});
  EXPECT_FALSE(screen.renderer.Draw(world.root).empty());
  for (int frame = 0; frame < 20; ++frame) EXPECT_TRUE(screen.renderer.Draw(world.root).empty());
  dot.node.position.x += 16;
  const auto repainted = screen.renderer.Draw(world.root);
  ASSERT_EQ(repainted.size(), 1);
  EXPECT_EQ(repainted[0].Size(), Vec2(12, 10));
}

// Each frame changes one random toy and repaints just what that touched, so a wrongly chosen area
// leaves stale pixels behind. The fixed seed makes a failure repeatable.
TEST_F(Drawing, PartialRepaintsAddUpToAWholeOne) {
  AddBox({0, 0}, kCanvasSize, {kBlue});
  std::vector<Node*> toys;
  for (int i = 1; i <= 12; ++i) {
    toys.push_back(
        &world.stage.AddChild("toy", {0, 0}, {400, 400}).Add<Image>(fmt::format("toy/{}", i)).node);
  }
  Random random(7);
  for (int frame = 0; frame < 200; ++frame) {
    Node& toy = *random.Pick(toys);
    switch (random.Range(0, 5)) {
      case 0:
        toy.position = {random.Between(-700, 700), random.Between(-700, 700)};
        break;
      case 1:
        toy.BringToFront();
        break;
      case 2:
        toy.SetActive(!toy.IsActive());
        break;
      case 3:
        toy.rotation = random.Between(0, 360);
        break;
      case 4:
        toy.alpha = random.Between(0.3f, 1);
        break;
    }
    screen.renderer.Draw(world.root);
  }
  // A new screen has no earlier frame to build on and must paint everything, which makes it the
  // reference.
  Offscreen fresh({180, 320}, sprites);
  fresh.renderer.Draw(world.root);
  EXPECT_TRUE(screen.Pixels().pixels == fresh.Pixels().pixels);
}

// The box is three times the canvas, so red would spill into the bars if they were not kept clear.
// At 300 by 160 the height sets the scale, at 90 by 400 the width; both leave a 9 to 16 area of 90
// by 160 pixels.
TEST_F(Drawing, TheCanvasKeepsItsShapeBetweenBars) {
  AddBox({0, 0}, kCanvasSize * 3.f, {kRed});
  for (const glm::ivec2 size : {glm::ivec2{300, 160}, glm::ivec2{90, 400}}) {
    Offscreen odd(size, sprites);
    odd.renderer.Draw(world.root);
    EXPECT_EQ(std::ranges::count(odd.Pixels().pixels, kRed), 90 * 160);
    const Viewport viewport = Viewport::Fit(size);
    // The first pixel of the area is its top left corner, which is half the canvas to the left and
    // half up.
    EXPECT_EQ(viewport.ToCanvas(viewport.area.min), Vec2(-720, 1280));
  }
}

TEST_F(Drawing, AMissingSpriteIsLoggedOnceAndLeavesTheRest) {
  AddBox({0, 0}, kCanvasSize, {kRed});
  world.stage.AddChild("lost", {0, 0}, {100, 100}).Add<Image>("no_such_sprite");
  screen.renderer.Draw(world.root);
  screen.renderer.Draw(world.root);
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("no_such_sprite")));
  // The lost image lies over the middle of the screen, so red here means that it painted nothing
  // over the backdrop.
  EXPECT_EQ(screen.Pixels().At(90, 160), kRed);
}

TEST(SpriteFiles, AFileThatIsNoSvgIsBlankAndToldOfOnce) {
  TemporaryFolder folder;
  const std::map<std::string, std::string> files{
      {"good", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" )"
               R"(fill="#0000FF"/></svg>)"},
      {"png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"},
      {"rootless", R"(viewBox="0 0 8 8" <<rect fill="#0000FF">>)"},
      {"flat", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 0"><rect/></svg>)"},
  };
  for (const auto& [name, text] : files) std::ofstream(folder / (name + ".svg")) << text;
  // A directory with the name of a sprite exists but cannot be read as a file.
  std::filesystem::create_directory(folder / "folder.svg");
  const SpriteLibrary sprites(folder.path);
  World world{1};
  world.stage.AddChild("backdrop", {0, 0}, kCanvasSize).Add<Box>(BoxStyle{kRed});
  // The five images are centred at -560, -280, 0, 280 and 560. At 240 units wide they leave gaps
  // of 40.
  float x = -560;
  for (const char* name : {"good", "png", "rootless", "flat", "folder"}) {
    world.stage.AddChild(name, {x, 0}, {240, 240}).Add<Image>(name);
    x += 280;
  }

  Log::Recorder warnings(Log::Level::Warning);
  Offscreen screen({180, 320}, sprites);
  screen.renderer.Draw(world.root);
  // A new size calls for the sprite to be drawn afresh, which must not bring a second warning.
  world.stage.Find("png")->size *= 2.f;
  screen.renderer.Draw(world.root);
  std::vector<testing::Matcher<std::string>> told;
  for (const char* name : {"flat.svg", "folder.svg", "png.svg", "rootless.svg"})
    told.push_back(testing::HasSubstr((folder / name).string()));
  EXPECT_THAT(warnings.Take(), testing::UnorderedElementsAreArray(told));
  const Bitmap pixels = screen.Pixels();
  EXPECT_EQ(pixels.At(90 - 560 / 8, 160), kBlue);
  // Samples the centres of the four bad sprites, at pixels 55, 90, 125 and 160 across. Each must
  // show the red backdrop.
  for (int dot = 1; dot < 5; ++dot) EXPECT_EQ(pixels.At(90 + (dot * 280 - 560) / 8, 160), kRed) << dot;
}

// With 400 units of height the text keeps size 50 on two lines. With 50 units two such lines do
// not fit, so it shrinks until it stands on one.
TEST(Typesetting, ALongTextWrapsBeforeItShrinks) {
  Typesetter typesetter(FontFile());
  const std::string text = "포미의 장난감 가게에 오신 것을 환영해요";
  const TextStyle style{.size = 50, .wraps = true};
  const auto roomy = typesetter.Fit(text, style, {500, 400});
  EXPECT_EQ(roomy.size, 50);
  EXPECT_EQ(roomy.lines.size(), 2);
  const auto low = typesetter.Fit(text, style, {500, 50});
  EXPECT_LT(low.size, 35);
  EXPECT_EQ(low.lines.size(), 1);
}

}  // namespace
}  // namespace quillmart
