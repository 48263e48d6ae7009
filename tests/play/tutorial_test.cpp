/*
 * Plays the tutorial from a fresh start to its last step, following the hints as a beginner would.
 * One test walks the straight path and counts the dialogues, one starts from saves that are ahead
 * of their step, and one disturbs each step with random taps and restarts. Progress is read from
 * the step number in the record.
 */
#include "engine/core/log.h"
#include "shell/main_scene/progress_link.h"
#include "support/beginner.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::Contains;
using testing::HasSubstr;

using TutorialTest = PlayTest;

TEST_F(TutorialTest, ANewPlayerGetsFromAnEmptyFolderThroughAllFifteenSteps) {
  Log::Recorder log(Log::Level::Info);
  Driver& game = Start("");
  Beginner beginner(game);
  beginner.AcceptTerms();
  game.Tap("tap_to_start");
  game.WaitFor("comic_page");
  // Each panel takes two taps, and the caption is checked between them.
  for (int panel = 0; panel < 5; ++panel) {
    game.Tap("comic_page");
    EXPECT_THAT(game.TextOf("comic_caption"), HasSubstr("\n"));
    game.Tap("comic_page");
  }
  game.Type("Toy Box");
  game.Tap("store_name_popup/ok");

  int dialogues = 0;
  bool wasTalking = false;
  TheGame().world.services.EveryFrame([&] {
    const Node* box = TheGame().world.stage.Find("dialogue");
    const bool talks = box && box->IsActive();
    // Counts the moments a dialogue opens, not the frames it is open: closed, open, open, closed,
    // open adds 2.
    dialogues += talks && !wasTalking;
    wasTalking = talks;
  });
  game.WaitFor("dialogue_box");
  ASSERT_TRUE(beginner.FollowHintsTo(kTutorialSteps, 5min)) << "stuck at step " << Record().tutorialStep;

  EXPECT_EQ(dialogues, 13) << "one of Pomi's dialogues was dropped";
  EXPECT_EQ(Saved("tutorialStep"), "15");
  EXPECT_EQ(Saved("storeName"), R"(["Toy Box"])");
  EXPECT_EQ(Record().postList.size(), 1);
  EXPECT_TRUE(game.Sees("menu_my_room"));
  const auto lines = log.Take();
  EXPECT_THAT(lines, Contains(HasSubstr("tutorial_begin")));
  EXPECT_THAT(lines, Contains(HasSubstr("tutorial_complete")).Times(1));

  game.Restart();
  beginner.Return();
  game.Wait(5s);
  // One post before the restart and one after it: returning must not hand out the tutorial's post
  // again.
  EXPECT_EQ(Record().postList.size(), 1);
  EXPECT_FALSE(game.Sees("tutorial_hint"));
}

TEST_F(TutorialTest, AStepWhoseActionIsDoneAlreadyCountsAsDone) {
  // A save can satisfy several steps in a row: step 6 with two cleared orders goes straight to 9.
  // Steps 10 and 13 move on with no further key.
  const struct {
    const char* save;
    int step;
  } cases[] = {
      {R"({"tutorialStep": 1, "toygenCount": 1})", 2},
      {R"({"tutorialStep": 1, "toygenCount": 3})", 3},
      {R"({"tutorialStep": 4, "openStoreSlotCount": 1})", 5},
      {R"({"tutorialStep": 6, "showcaseToyIdList": [1], "showcaseToyCountList": [1]})", 7},
      {R"({"tutorialStep": 6, "orderClearCount": 2})", 9},
      {R"({"tutorialStep": 10})", 12},
      {R"({"tutorialStep": 13})", 14},
  };
  for (const auto& [save, step] : cases) {
    // A folder for each case keeps one case's save from reaching the next.
    TemporaryFolder own;
    options.dataFolder = own.path;
    Start(scenes::kStore, save).Wait(1.5s);
    EXPECT_EQ(Record().tutorialStep, step) << save;
    EXPECT_TRUE(driver->Sees("tutorial_hint")) << save;
    // Ends the game while its folder still exists, since `own` goes at the end of this pass.
    driver.reset();
  }
}

class RestlessBeginnerTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(RestlessBeginnerTest, FinishesAfterRandomTapsAndRestartsAtEveryStep) {
  // The same seed drives the game and the random taps, so a failing run can be repeated by its
  // number.
  options.seed = GetParam();
  Driver& game = Start();
  Beginner beginner(game);
  Random whim(GetParam());
  for (int step = 0; step < kTutorialSteps; ++step) {
    game.Monkey(whim.Range(0, 25));
    game.Restart(Seconds(whim.Range(0, 600)));
    game.Monkey(whim.Range(0, 25));
    // The taps may have led out of the store, and finding the way back is not the tutorial's job.
    game.Wait(1s);
    if (TheGame().world.SceneName() != scenes::kStore) game.Restart();
    ASSERT_TRUE(beginner.FollowHintsTo(step + 1)) << "stuck at step " << Record().tutorialStep;
  }
}

// The end of the range is exclusive, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessBeginnerTest, testing::Range(1, 5));

}  // namespace
}  // namespace quillmart
