/*
 * Opens pages of the developer scene and presses their buttons, checking that trials of cloud and
 * merge leave the player's own data alone.
 */
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

struct DeveloperTrials : PlayTest {
  void Press(const std::string& button) {
    driver->Tap(button);
    driver->Wait(0.5s);
  }
  void Open(const std::string& page) {
    Start(scenes::kDeveloper).ScrollTo(page);
    Press(page);
  }
};

TEST_F(DeveloperTrials, TheCloudIsTriedOnlyWhenSignedInAndNeverWithTheBackup) {
  Open("services_page");
  Press("saved_game/save");
  EXPECT_FALSE(exists(folder / "cloud/QuillMart.save"));

  // The recorder has to exist before the sign-in, or the lines that the sign-in logs would escape
  // the check.
  Log::Recorder log;
  Press("link_account");
  EXPECT_EQ(driver->TextOf("login/status"), " 구글 로그인 굿럭");
  EXPECT_THAT(log.Take(), testing::Each(testing::Not(testing::HasSubstr("signed-in:"))));
  for (const char* button : {"saved_game/save", "cloud_text/save", "cloud_text/load"}) Press(button);
  EXPECT_THAT(ReadFile(folder / "cloud/QuillMart.save"), testing::EndsWith("12345"));
  EXPECT_EQ(driver->TextOf("cloud_text/status"), "load stmd");
  // The trials write to a file of their own; the backup's file must not appear.
  EXPECT_FALSE(exists(folder / "cloud/QuillmartData.save"));
}

TEST_F(DeveloperTrials, TheMergeTrialWorksOutAThrowAndEarnsNothing) {
  Open("merge_animation_page");
  // This is a copy, taken before the merge, so the comparison at the end would reveal any change
  // to the record.
  const auto before = Record();
  Press("merge");
  Press("throw");
  EXPECT_EQ(driver->TextOf("velocity"), "(3.92, 3.92)");
  driver->Wait(11s);
  EXPECT_TRUE(Record() == before);
}

}  // namespace
}  // namespace quillmart
