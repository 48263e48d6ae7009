/*
 * Walks between the screens of the store, its side screens and the hub, and checks that the
 * arrows, the top bar and the visible screen agree. Most steps tap by name and then wait long
 * enough for the view to follow; a few skip that wait on purpose to act in the middle of a move.
 * The later tests fetch a component from the stage and call it directly, to reach the effects and
 * dialogues without playing up to them.
 */
#include "mascot/story/dialogue_manager.h"
#include "shell/main_scene/screen_swipe_controller.h"
#include "shell/top_bar/reward_icons.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

class NavigationTest : public PlayTest {
 protected:
  void SetUp() override { Start(scenes::kStore, R"({"tutorialStep": 15})").Wait(2s); }

  void Tap(const std::string& name) {
    driver->Tap(name);
    // The view follows an arrow half a second later, so 0.7 seconds covers the move.
    driver->Wait(0.7s);
  }
  // The node must exist and carry a T, since both pointers are dereferenced unchecked.
  template <class T>
  T& The(const char* name) {
    return *TheGame().world.stage.Find(name)->Get<T>();
  }
};

TEST_F(NavigationTest, ArrowsLeadThroughTheThreeScreens) {
  EXPECT_FALSE(driver->Sees("left_arrow"));
  // This goes through the driver, without the wait, to look at the screen before the view has
  // moved.
  driver->Tap("right_arrow");
  EXPECT_TRUE(driver->Sees("street_screen")) << "the view follows half a second later";
  Tap("right_arrow");
  EXPECT_TRUE(driver->Sees("workshop_screen"));
  EXPECT_FALSE(driver->Sees("right_arrow"));
  Tap("left_arrow");
  EXPECT_TRUE(driver->Sees("shop_screen"));
  EXPECT_FALSE(driver->Sees("menu_mail"));
}

TEST_F(NavigationTest, EverySideScreenLeadsBackWithArrowsAndTopBarInAgreement) {
  // The flag tells whether the screen keeps the gold of the top bar in sight.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"menu_my_room", "my_room_screen", false},
      {"menu_costume_boxes", "costume_boxes_screen", true},
      {"menu_collection", "collection_screen", false},
      {"menu_toy_town", "toy_town_screen", true},
      {"menu_shop", "market_screen", true},
  };
  for (const auto& [entry, screen, hasTopBar] : cases) {
    SCOPED_TRACE(entry);
    Tap(entry);
    EXPECT_TRUE(driver->Sees(screen));
    EXPECT_EQ(driver->Sees("gold"), hasTopBar);
    EXPECT_FALSE(driver->Sees("right_arrow") || driver->Sees("menu_mail"));
    Tap("back");
    EXPECT_TRUE(driver->Sees("street_screen") && driver->CanTap("right_arrow") && driver->CanTap("settings"));
  }
}

TEST_F(NavigationTest, ASideScreenOpenedJustAfterTheRightArrowIsLeftCleanly) {
  // No wait here: the side screen opens while the move to the shop is still pending, and that move
  // must win once back is tapped or the screen closes.
  driver->Tap("right_arrow");
  Tap("menu_my_room");
  driver->Wait(0.5s);
  EXPECT_TRUE(driver->Sees("shop_screen") && driver->CanTap("left_arrow") && driver->Sees("gold"));
  EXPECT_FALSE(driver->Sees("back"));
}

TEST_F(NavigationTest, TheCoveredMoveAndTheVerticalDragMoveTheWorld) {
  auto& swipe = The<ScreenSwipeController>("arrows");
  const Node& guide = *TheGame().world.stage.Find("guide");
  swipe.DragVertically({.point = {0, 4000}});
  // A drag to 4000 stops at 3088, the end of the travel.
  EXPECT_EQ(guide.position.y, 3088);
  swipe.StartRoutine(swipe.FadeFlow());
  // At 0.2 seconds the world has already jumped back to 0 under the cover, with the arrows
  // blocked; by 0.5 seconds they work again.
  driver->Wait(0.2s);
  EXPECT_EQ(guide.position.y, 0);
  EXPECT_FALSE(driver->CanTap("right_arrow"));
  driver->Wait(0.3s);
  EXPECT_TRUE(driver->CanTap("right_arrow"));
}

TEST_F(NavigationTest, EveryStopOfTheFloorArrowsFramesAWholeFloor) {
  Tap("right_arrow");
  const auto expectFloor = [&](int floor) {
    const auto place = driver->Find(fmt::format("floor_place_{}", floor));
    // The assertion leaves only this lambda, so the remaining floors are still checked.
    ASSERT_TRUE(place) << floor;
    EXPECT_NEAR(place->area.Size().y, 650, 0.5) << floor;
  };
  // The comma keeps the tap before the check in one loop body.
  for (int floor = 2; floor <= 5; ++floor) Tap("floor_up"), expectFloor(floor);
  EXPECT_FALSE(driver->CanTap("floor_up"));
  for (int floor = 4; floor >= 1; --floor) Tap("floor_down"), expectFloor(floor);
  Tap("floor_tab_4");
  expectFloor(4);
  // The tab moves the view but not the arrows' own stop. They were last on floor 1, so up leads to
  // 2 and not to 5.
  Tap("floor_up");
  expectFloor(2);
}

TEST_F(NavigationTest, TheHubLeadsToEveryOtherScene) {
  const std::pair<const char*, const char*> roads[] = {{"hub_store", scenes::kStore},
                                                       {"hub_stage_game", scenes::kStageGame},
                                                       {"hub_toy_draw", scenes::kToyDraw},
                                                       {"hub_server_store", scenes::kServerStore}};
  for (const auto& [button, scene] : roads) {
    // Each road needs a fresh start, as the tap leaves the hub.
    Start(scenes::kHub).Tap(button);
    EXPECT_EQ(TheGame().world.SceneName(), scene);
  }
}

TEST_F(NavigationTest, ALevelUpGrantsFiveTicketsAndTheSecondBuilding) {
  // A toy from the button brings the last point of experience that the first level asks for.
  Record().exp = TheGame().dt.FindLvData(1)->ExpReq - 1;
  Tap("right_arrow");
  Tap("research_button");
  EXPECT_EQ(driver->TextOf("new_level"), "2");
  EXPECT_EQ(driver->TextOf("level_text"), "2");
  EXPECT_EQ(driver->TextOf("reject_tickets_text"), "8");
  EXPECT_EQ(Record().buildingStorageToyIDList.size(), 2);
}

TEST_F(NavigationTest, RewardIconsOfEveryKindArriveAndGo) {
  auto& icons = The<RewardIcons>("flying_icons");
  for (int code = 0; code <= 6; ++code) {
    icons.Burst(RewardCode(code), {0, 0}, 1);
    icons.ThrowOrderReward(RewardCode(code), icons.node, {0, 0}, {1, 2});
    icons.DropToyReward(RewardCode(code), icons.node, {0, 0});
    icons.ShowRewardEffect(RewardCode(code), icons.node, {0, 0});
  }
  driver->Wait(1.4s);
  // Seven codes make four calls each, and 21 nodes, seven times three, are still under this node
  // after 1.4 seconds.
  EXPECT_EQ(icons.node.Children().size(), 21);
  driver->Wait(2.1s);
  EXPECT_TRUE(icons.node.Children().empty());
}

TEST_F(NavigationTest, ADialogueIsDroppedWhileAnotherRunsAndKeepsItsEndAction) {
  auto& dialogue = The<DialogueManager>("dialogue");
  int ends = 0;
  dialogue.Show(19, [&] { ++ends; });
  driver->Wait(5s);
  EXPECT_EQ(driver->TextOf("dialogue_text"), TheGame().dt.GetMtext(10191));
  Tap("dialogue_box");
  // The tap above has waited 0.7 seconds, but the first dialogue is still closing, so this request
  // is dropped rather than queued.
  dialogue.Show(21);
  driver->Wait(0.5s);
  EXPECT_FALSE(driver->Sees("dialogue"));
  EXPECT_EQ(ends, 1);

  // No action is passed, yet the count reaches 2 because the one given to the first Show stays in
  // place.
  dialogue.Show(21);
  driver->WaitFor("dialogue_box");
  Tap("dialogue_box");
  driver->Wait(0.5s);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace quillmart
