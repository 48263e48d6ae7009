#include "engine/core/files.h"
#include "platform/local/stand_ins.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

class AccountTest : public PlayTest {
 protected:
  /// Each device has a data folder of its own, and all share one cloud.
  void OpenSettings(const std::string& device, int chocolates) {
    // The running game is ended before its options change, so that it can't write into the next
    // device's folder.
    driver.reset();
    options.dataFolder = folder.path / device;
    options.settings.cloudFolder = CloudFile().parent_path();
    Start(scenes::kStore, fmt::format(R"({{"tutorialStep": 15, "chocoCount": {}}})", chocolates)).Wait(4s);
    TapAndWait("settings");
  }
  void TapAndWait(const std::string& name) {
    driver->Tap(name);
    driver->Wait(0.4s);
  }
  void LoadBackup() {
    TapAndWait("cloud_load");
    TapAndWait("confirm");
  }
  bool Says(int textId) {
    // The text is read only once the message is in sight.
    return driver->Sees("cloud_message/message") &&
           driver->TextOf("cloud_message/message") == TheGame().dt.GetMtext(textId);
  }
  void OpenTitle() {
    Start("").Wait(3s);
    TheGame().preferences.SetInt("approval", 1);
    // The restart lets the title begin with the approval already stored.
    driver->Restart();
    driver->WaitFor("social_login");
  }
  std::filesystem::path CloudFile() const { return folder.path / "cloud" / "QuillmartData.save"; }
  StandIns& Outside() { return TheGame().platform.standIns; }
};

TEST_F(AccountTest, ABackupRestoresInAnotherDataFolderAndTheGameEndsWithoutWriting) {
  OpenSettings("first", 777);
  EXPECT_EQ(driver->TextOf("game_id"), "TestID");
  TapAndWait("cloud_save");
  EXPECT_TRUE(Says(2));
  // Saving signs the player in first, which replaces the id shown before.
  EXPECT_EQ(driver->TextOf("game_id"), "local-player");

  OpenSettings("second", 1);
  LoadBackup();
  EXPECT_EQ(TheGame().world.SceneName(), scenes::kTitle);
  const std::string restored = driver->ReadSave();
  // A change after the restore must not reach the file, or it would overwrite the backup that the
  // next start is to read.
  TheGame().player.wallet.AddChoco(5);
  for (int sentence = 0; sentence < 2; ++sentence) {
    driver->WaitFor("restore_dialogue/dialogue_box");
    TapAndWait("restore_dialogue/dialogue_box");
  }
  EXPECT_TRUE(driver->WaitUntil([&] { return TheGame().world.quitRequested; }, 2s));
  EXPECT_EQ(driver->ReadSave(), restored);

  driver->Restart();
  EXPECT_EQ(Record().chocoCount, 777);
}

TEST_F(AccountTest, TheSaveIsReportedByTheCommitsAnswer) {
  OpenSettings("device", 1);
  // Signing in, opening and committing take a second each, so the answer is due at about three
  // seconds: after the check at 2.5 and before the one at 3.5.
  Outside().gameService.latency = 1s;
  Outside().gameService.transfersFail = true;
  driver->Tap("cloud_save");
  driver->Wait(2.5s);
  EXPECT_FALSE(driver->Sees("cloud_message/message")) << "signed in and opened, but not committed yet";
  driver->Wait(1s);
  EXPECT_TRUE(Says(3));
  EXPECT_EQ(driver->TextOf("cloud_status"), "fail+ local-player");
}

TEST_F(AccountTest, TheLaterSaveWinsWhateverTheClocksSay) {
  OpenSettings("ahead", 1);
  // This device saves with 37 hours on its clock, the next one later without them; the third must
  // load 2, the later save.
  driver->Restart(37h);
  driver->Wait(4s);
  TapAndWait("settings");
  TapAndWait("cloud_save");

  OpenSettings("behind", 2);
  TapAndWait("cloud_save");
  EXPECT_TRUE(Says(2));

  OpenSettings("third", 3);
  LoadBackup();
  EXPECT_EQ(Saved("chocoCount"), "2");
}

TEST_F(AccountTest, ACommitThatLosesAConflictKeepsTheOtherCopyAndSaysSo) {
  OpenSettings("device", 1);
  Outside().gameService.latency = 1s;
  driver->Tap("cloud_save");
  driver->Wait(2.5s);
  const std::string rival = "99999999999999\nSaved elsewhere\n{\"chocoCount\": 9}";
  create_directories(CloudFile().parent_path());
  // The rival copy lands between the opening and the commit, which therefore meets a file it
  // hasn't seen.
  ReplaceFile(CloudFile(), rival);
  driver->Wait(1s);
  EXPECT_TRUE(Says(3));
  EXPECT_EQ(ReadFile(CloudFile()), rival);
}

TEST_F(AccountTest, AMissingOrBadBackupChangesNothingAndSaysSo) {
  OpenSettings("device", 42);
  LoadBackup();
  EXPECT_TRUE(Says(102152));

  create_directories(CloudFile().parent_path());
  // An empty body, cut-off JSON, an object without the expected data, and a value of the wrong
  // type.
  for (const char* bytes : {"", "{\"chocoCount\": 9", "{}", "{\"chocoCount\": \"many\"}"}) {
    ReplaceFile(CloudFile(), std::string("5\nSaved game\n") + bytes);
    OpenSettings("device", 42);
    LoadBackup();
    EXPECT_TRUE(Says(102153)) << bytes;
    // After a failed load the game must go on saving, so 42 becomes 43 in the file.
    TheGame().player.wallet.AddChoco(1);
    TapAndWait("cloud_message/ok");
    EXPECT_EQ(Saved("chocoCount"), "43") << bytes;
  }
}

TEST_F(AccountTest, SigningInRunsItsActionOnlyOnSuccess) {
  Start(scenes::kHub);
  GPGSManager& service = TheGame().platform.gameService;
  int ran = 0;
  for (const bool fails : {true, false}) {
    Outside().gameService.fails = fails;
    service.SignIn([&] { ++ran; });
    driver->Wait(0.1s);
    EXPECT_EQ(ran, fails ? 0 : 1);
  }
  service.SignIn([&] { ++ran; });
  // No wait is needed, as a player who is already signed in gets the action at once.
  EXPECT_EQ(ran, 2);

  service.SignOut();
  // Saving while signed out must neither write a file nor sign in by itself.
  service.SaveData();
  driver->Wait(1s);
  EXPECT_FALSE(exists(CloudFile()));
}

TEST_F(AccountTest, TheSocialLoginStopsTimeAndStartsTheGameOnlyWhenConfirmed) {
  OpenTitle();
  TapAndWait("social_login");
  EXPECT_EQ(TheGame().world.scheduler.timeScale, 0);
  TapAndWait("cancel");
  EXPECT_EQ(TheGame().world.scheduler.timeScale, 1);
  EXPECT_EQ(Record().facebookID, "");

  TapAndWait("social_login");
  TapAndWait("confirm");
  // Saved returns the raw JSON, so the quotes belong to the value.
  EXPECT_EQ(Saved("facebookID"), "\"local-friend\"");
  EXPECT_EQ(TheGame().player.achievements.Count(Achievement::Facebook), 1);
  EXPECT_TRUE(driver->WaitUntil([&] { return !driver->CanTap("social_login"); }, 2s));

  driver->Restart();
  driver->WaitFor("social_login");
  driver->Wait(0.1s);
  EXPECT_EQ(driver->TextOf("social_login"), "local-friend");
}

}  // namespace
}  // namespace quillmart
