/*
 * Presses the quick save and quick load keys on a practice page and reads its counters, first
 * across two runs and then with damaged files.
 */
#include "engine/core/files.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

struct QuickSave : PlayTest {
  Driver& OpenPage() {
    Start(scenes::kDeveloper).ScrollTo("quick_save_page");
    driver->Tap("quick_save_page");
    return *driver;
  }
};

TEST_F(QuickSave, BringsTheCountersBackInALaterRun) {
  OpenPage().Tap("counter_1/plus");
  driver->PressKey("F5");
  // A new run starts at 0, so the 1 below can only come from the file.
  EXPECT_EQ(OpenPage().TextOf("counter_1/count"), "0");
  driver->PressKey("F9");
  EXPECT_EQ(driver->TextOf("counter_1/count"), "1");
}

TEST_F(QuickSave, AMissingOrDamagedFileChangesNothing) {
  Driver& play = OpenPage();
  play.Tap("counter_0/plus");
  play.PressKey("F9");
  EXPECT_EQ(play.TextOf("counter_0/count"), "1");

  play.PressKey("F5");
  const std::string sound = ReadFile(folder / "ivd.dat");
  // The counter now stands at 2 while the file holds 1, so even a partial load would show.
  play.Tap("counter_0/plus");
  for (const std::string& damaged :
       {std::string(), sound.substr(0, sound.size() - 1), std::string(64, '\x7F')}) {
    ReplaceFile(folder / "ivd.dat", damaged);
    play.PressKey("F9");
    EXPECT_EQ(play.TextOf("counter_0/count"), "2");
  }
}

}  // namespace
}  // namespace quillmart
