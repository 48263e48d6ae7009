/*
 * Checks the street and the world map: opening floors, moving to another country and collecting a
 * country's reward. `openStoreSlotCount` is one running number across the countries, five floors
 * to each, so 6 means the first floor of the second country. Each test sets that number in the
 * save, goes through the map by taps and reads the result from the screen and the record. Restarts
 * show what is kept and that a reward is not given again.
 */
#include "engine/widgets/image.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::ElementsAre;

class WorldMapTest : public PlayTest {
 protected:
  // `keys` must not be empty or end with a comma, since the comma is added here.
  void Open(const std::string& keys) { Start(scenes::kStore, "{" + keys + R"(, "tutorialStep": 15})"); }
  void MoveTo(const std::string& country) {
    Tap("menu_world_map");
    Tap(country);
    driver->Wait(0.3s);
  }
  // Adds one for each of the five step marks that is visible.
  int LitSteps() {
    int lit = 0;
    for (int step = 1; step <= 5; ++step) lit += driver->Sees(fmt::format("step_{}_lit", step));
    return lit;
  }
};

TEST_F(WorldMapTest, FloorsOpenInOrderByDecorationPointsUpToTheLast) {
  Open(R"("openStoreSlotCount": 1, "affectionPoint": 14, "storeName": ["Toy Box"])");
  Tap("building_floor_2/scaffold");
  EXPECT_EQ(driver->TextOf("store_name"), "Toy Box");
  EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughDecoPoint));
  EXPECT_EQ(Record().openStoreSlotCount, 1);

  Open(R"("openStoreSlotCount": 1, "affectionPoint": 9999)");
  // Points are plentiful here, but floor 2 is still closed, so floor 3 must not open.
  Tap("building_floor_3/scaffold");
  EXPECT_EQ(Record().openStoreSlotCount, 1);
  for (int floor = 2; floor <= 5; ++floor) Tap(fmt::format("building_floor_{}/scaffold", floor));
  EXPECT_FALSE(TheGame().world.stage.Find("shutter_5")->IsActive());
  driver->Restart();
  driver->Wait(1s);
  EXPECT_EQ(Record().openStoreSlotCount, 5);
  EXPECT_FALSE(driver->Sees("scaffold"));
}

TEST_F(WorldMapTest, ThePlayerMovesAbroadAndHiresThere) {
  Open(R"("openStoreSlotCount": 5, "affectionPoint": 9999, "userLv": 15,
          "collectToyList": [1], "toyCollectCountList": [1], "toyCollectLvList": [1], "userAvatarDataList": [
          [1,1,0,0,0,0,0,1,1,1,0,2,0], [2,2,0,1,1,1,1,1,1,2,1,2,0], [3,3,0,2,2,2,2,1,1,3,2,2,0],
          [4,4,0,3,3,3,3,1,1,4,3,2,0], [5,5,0,4,4,4,4,1,1,5,4,2,0]])");
  Tap("menu_world_map");
  driver->WaitFor("country_2");
  EXPECT_FALSE(driver->CanTap("country_3"));
  Tap("country_2");
  EXPECT_EQ(driver->Find("building_floor_1/front")->node->Get<Image>()->sprite, "building/america_1");

  for (const char* name : {"to_shop", "order_close", "open_floor_1", "hire_1", "hire_boy", "hire_confirm"})
    Tap(name);
  // The home country's five floors plus the one just opened abroad.
  EXPECT_EQ(Saved("openStoreSlotCount"), "6") << "counted once, by the shop or the street";
  EXPECT_EQ(TheGame().player.staff.AvatarCount(2), 1);
  Tap("left_arrow");
  driver->WaitFor("building_floor_2/scaffold");
  EXPECT_TRUE(driver->Sees("building_floor_2/ready"));

  driver->Restart();
  // The player's whereabouts are not kept over a restart, so the test has to travel again before
  // it looks at the second country.
  EXPECT_EQ(Record().userStayBuildingID, 1) << "every start is at home";
  MoveTo("country_2");
  EXPECT_TRUE(driver->Sees("building_floor_2/ready"));
  EXPECT_EQ(TheGame().player.staff.AvatarCount(2), 1);
}

TEST_F(WorldMapTest, TheRewardWaitsForTheCountrysFourthFloor) {
  for (const int slots : {8, 9}) {
    Open(fmt::format(R"("openStoreSlotCount": {}, "userLv": 15)", slots));
    MoveTo("country_2");
    Tap("menu_world_map");
    driver->WaitFor("reward_list");
    // Five of the slots belong to the home country: 8 gives 3 lit steps and no reward yet, 9 gives
    // 4 and the reward.
    EXPECT_EQ(LitSteps(), slots - 5);
    EXPECT_EQ(driver->CanTap("country_reward"), slots == 9);
    Tap("reward_list");
    EXPECT_FALSE(driver->Sees("get_reward"));
  }
}

TEST_F(WorldMapTest, TheRewardIsGivenOnceHoweverThePlayerTaps) {
  Open(R"("openStoreSlotCount": 4, "userLv": 15)");
  // The second tap on `get_reward` tries to take the reward twice. Any duplicate would show up as
  // an extra entry in the lists below.
  for (const char* name :
       {"menu_world_map", "country_reward", "get_reward", "get_reward", "country_reward_popup/close"})
    Tap(name);
  driver->Wait(2s);
  EXPECT_TRUE(driver->Sees("reward_taken"));
  EXPECT_FALSE(driver->Sees("country_reward"));

  driver->Restart();
  Tap("menu_world_map");
  EXPECT_TRUE(driver->Sees("reward_taken"));
  EXPECT_THAT(Record().costumeClothList, ElementsAre(32));
  EXPECT_THAT(Record().costumeBLegWearList, ElementsAre(23));
  EXPECT_THAT(Record().storageResearchList, ElementsAre(ElementsAre(0, 3001), ElementsAre(1, 3002)));
}

}  // namespace
}  // namespace quillmart
