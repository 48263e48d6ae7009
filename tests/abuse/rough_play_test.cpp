// Random touches with restarts, and kills at random moments. Each touch test plays a thousand touches in
// the short form; QUILLMART_ABUSE=50 plays fifty rounds of a thousand, each on its own seed, so the four
// of them make 200,000 touches over 200 seeds, and the kill test then kills 500 times instead of 10:
//
//     QUILLMART_ABUSE=50 QUILLMART_SEED=2026 build-sanitize/abuse_tests --gtest_filter='RoughPlay.*'

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "abuse/abuse_test.h"

namespace quillmart {
namespace {

struct RoughPlay : AbuseTest {
  /// A thousand random touches in each round, with restarts.
  void Rummage(const std::string& scene, const std::string& save) {
    for (int round = 0; round < Rounds(1) && !HasFailure(); ++round) {
      BeginRound();
      SCOPED_TRACE(fmt::format("seed {}", options.seed));
      Driver& game = Start(scene, save);
      for (int check = 0; check < 40 && !HasFailure(); ++check) {
        game.Monkey(25);
        ExpectRecordAndSaveAgree();
        if (whim.Range(0, 8) == 0) game.Restart(Seconds(whim.Range(0, 3) * 40000));
      }
    }
  }
};

TEST_F(RoughPlay, ANewGameSurvivesRandomTouches) { Rummage("", ""); }

TEST_F(RoughPlay, ALateGameSurvivesRandomTouches) { Rummage(scenes::kStore, LateGame()); }

TEST_F(RoughPlay, TheSideScenesSurviveRandomTouches) { Rummage(scenes::kHub, LateGame()); }

TEST_F(RoughPlay, TheDeveloperPagesSurviveRandomTouches) { Rummage(scenes::kDeveloper, LateGame()); }

TEST_F(RoughPlay, EveryStartAfterAKillLoadsASoundRecord) {
  Start(scenes::kStore, LateGame());
  std::set<std::string> goldSeen;
  for (int kills = 0; kills < Rounds(10) && !HasFailure(); ++kills) {
    driver.reset();
    options.seed = whim.Range(1, INT_MAX);
    int playing[2];
    ASSERT_EQ(pipe(playing), 0);
    const pid_t child = fork();
    if (child == 0) {
      Driver& game = Start();
      game.Wait(6s);
      close(playing[1]);
      for (;;) game.Monkey(100);
    }
    close(playing[1]);
    char nothing = 0;
    EXPECT_EQ(read(playing[0], &nothing, 1), 0);
    close(playing[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(whim.Range(0, 150'000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

    Start();
    EXPECT_THAT(TheGame().player.save.TakeProblems(), testing::IsEmpty());
    EXPECT_FALSE(driver->Sees("save_warning/ok"));
    ExpectRecordAndSaveAgree();
    goldSeen.insert(Saved("gold"));
  }
  EXPECT_GT(goldSeen.size(), Rounds(10) / 2) << "the killed games saved nothing";
}

}  // namespace
}  // namespace quillmart
