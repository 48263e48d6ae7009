/*
 * Drives the wardrobe screen with taps and compares what the doll, the thumbnails and the shop
 * floor show with the clerk's record. Each test opens the store from a JSON save and walks into
 * the room, so the positions in the costume lists decide what a button such as hair_2 puts on.
 * Trying a piece on changes the doll alone; the record follows on save_outfit, and several tests
 * leave, revert or reload to prove that nothing leaks before it.
 */
#include "engine/widgets/image.h"
#include "mascot/my_room/my_room_logic.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

/// Two girls in the first country. Hair 2 and cloth 2 are free; the second girl wears position 1.
constexpr const char* kTwoClerks = R"({"tutorialStep": 15, "openStoreSlotCount": 2,
    "collectToyList": [1], "toyCollectCountList": [1], "toyCollectLvList": [1],
    "userAvatarDataList": [[1,1,0,0,0,0,0,1,1,1,0,2,0], [2,2,0,1,1,1,1,1,1,2,1,1,0]],
    "costumeHairList": [1, 3, 28], "costumeClothList": [1, 1, 26], "costumeLegWearList": [1, 1]})";

class MyRoomTest : public PlayTest {
 protected:
  void Open(const std::string& save = kTwoClerks) {
    Start(scenes::kStore, save);
    Tap("menu_my_room");
  }
  /// Also lets a lifted piece reach the doll.
  void Tap(const std::string& name) {
    // The call is qualified because this method hides the base one; without the prefix it would
    // call itself forever.
    PlayTest::Tap(name);
    driver->Wait(0.5s);
  }
  std::string SpriteOf(const std::string& name) {
    return driver->Find(name).value().node->Get<Image>()->sprite;
  }
  std::string Sociability(int costumeId) {
    return fmt::format("+{}%", TheGame().dt.FindCostumeData(0, 1, costumeId).Stat);
  }
  const Packet::Avatar& Clerk(int id) { return TheGame().player.staff.DBAvatar().at(id); }
};

TEST_F(MyRoomTest, ASavedOutfitShowsOnTheShopFloorAndOutlivesARestart) {
  Open();
  Tap("hair_2");
  Tap("cloth_2");
  EXPECT_EQ(SpriteOf("doll/left_arm"), "doll/girl/26/arm");
  // The doll already wears costume 26 here, yet the record still holds position 0 until the save.
  EXPECT_EQ(Clerk(1).clothWerar, 0);
  Tap("save_outfit");
  EXPECT_TRUE(driver->Sees("cloth_2/in_use"));
  EXPECT_FALSE(driver->CanTap("revert_outfit"));
  Tap("back");
  // The first pass reads the floor in the run that saved; the second reads it after a restart,
  // from the file.
  for (int start = 0; start < 2; ++start) {
    Tap("to_shop");
    EXPECT_EQ(SpriteOf("clerk_1/face"), "doll/girl/28/face");
    EXPECT_EQ(SpriteOf("clerk_1/cloth"), "doll/girl/26/cloth");
    EXPECT_EQ(driver->TextOf("stamina_1/stamina_text"),
              fmt::format("{}/{}", Clerk(1).stamina, TheGame().dt.FindCostumeData(0, 2, 26).Stat));
    driver->Restart();
  }
}

TEST_F(MyRoomTest, StatsAndThumbnailsFollowTheDoll) {
  Open();
  // The face, the thumbnail and the percentage must agree on one costume id, which catches a
  // refresh that forgets one of them.
  const auto expectHair = [&](int costumeId) {
    EXPECT_EQ(SpriteOf("doll/face"), fmt::format("doll/girl/{}/face", costumeId));
    EXPECT_EQ(SpriteOf("worn_hair"), fmt::format("doll/girl/{}/thumb_hair", costumeId));
    EXPECT_EQ(driver->TextOf("hair_stat"), Sociability(costumeId));
  };
  Tap("hair_2");
  expectHair(28);
  Tap("revert_outfit");
  expectHair(1);
  Tap("clerk_toggle_2");
  // The second girl wears position 1 of the hair list [1, 3, 28], which is costume 3.
  expectHair(3);
  EXPECT_EQ(driver->TextOf("cloth_stat"), "1/2");

  Tap("hair_2");
  Tap("back");
  Tap("menu_my_room");
  expectHair(1);
  EXPECT_EQ(Clerk(2).faceWear, 1) << "leaving saves nothing";
}

TEST_F(MyRoomTest, LighterClothesStillShowEveryHeartThatIsLeft) {
  Open(R"({"tutorialStep": 15, "openStoreSlotCount": 1, "userAvatarDataList": [[1,1,0,0,0,0,2,1,1,1,0,7,0]],
           "costumeClothList": [1, 1, 26]})");
  Tap("cloth_0");
  // Stamina 7 comes from the save, while costume 1 at position 0 allows 2, so the text may exceed
  // its own maximum.
  EXPECT_EQ(driver->TextOf("cloth_stat"), "7/2");
  int hearts = 0;
  for (const auto& slot : TheGame().world.stage.Find("stat_board")->Children()) {
    // A slot counts as one heart when its last child is active.
    if (slot->Name() == "stamina_slot") hearts += slot->Children().back()->IsActive();
  }
  EXPECT_EQ(hearts, 7);
}

TEST_F(MyRoomTest, TheListLeavesOutWhatOthersWearAndFollowsTheTabs) {
  Open();
  EXPECT_TRUE(driver->Sees("cloth_0/in_use"));
  // The first tap takes the worn piece off and the second puts it back on.
  for (const bool putBack : {false, true}) {
    Tap("cloth_0");
    driver->Wait(0.3s);
    EXPECT_EQ(driver->Sees("cloth_0/in_use"), putBack);
  }
  EXPECT_FALSE(driver->Sees("cloth_1"));
  EXPECT_FALSE(driver->Sees("clerk_toggle_3"));
  Tap("tab_shoes");
  EXPECT_TRUE(driver->Sees("shoes_0"));
  EXPECT_FALSE(driver->Sees("hair_0"));
  Tap("tab_face");
  EXPECT_FALSE(driver->Sees("costume_list/card"));
}

TEST_F(MyRoomTest, CustomersStillComeAfterACountryIsPicked) {
  Open();
  Tap("clerk_country");
  EXPECT_FALSE(driver->CanTap("country_2"));
  Tap("country_1");
  EXPECT_EQ(Record().recognizability, 2);
  for (const char* slot : {"sell_slot_1", "sell_slot_2"}) {
    // The reference stays valid while polling, so each check sees the current children.
    const Node& customers = *TheGame().world.stage.Find(slot)->Find("customers");
    EXPECT_TRUE(driver->WaitUntil([&] { return !customers.Children().empty(); }, 90s)) << slot;
  }
}

TEST_F(MyRoomTest, ComingBackShowsTheChosenCountrysClerkWithHisOwnPieces) {
  Open(R"({"tutorialStep": 15, "userLv": 15, "userAvatarDataList": [
      [1,1,0,0,0,0,0,1,1,1,0,2,0], [2,2,0,1,1,1,1,1,1,2,1,2,0], [3,3,0,2,2,2,2,1,1,3,2,2,0],
      [4,4,0,3,3,3,3,1,1,4,3,2,0], [5,5,0,4,4,4,4,1,1,5,4,2,0], [6,6,1,0,0,0,0,1,2,1,5,2,0]],
      "costumeBHairList": [1, 20]})");
  // The country is chosen before leaving, so hair_1 is picked after coming back. It must come from
  // the boys' list [1, 20], which gives costume 20.
  for (const char* name : {"clerk_country", "country_2", "back", "menu_my_room", "hair_1", "save_outfit"})
    Tap(name);
  EXPECT_EQ(SpriteOf("doll/face"), "doll/boy/20/face");
  EXPECT_EQ(Clerk(6).faceWear, 1);
  // Clerk 1 would change instead if the screen fell back to the first country.
  EXPECT_EQ(Clerk(1).faceWear, 0);
  EXPECT_EQ(Record().userStayBuildingID, 1);
}

TEST_F(MyRoomTest, ReloadingTheStoreDropsAnUnsavedOutfit) {
  Open();
  Tap("hair_2");
  TheGame().world.stage.Find("my_room_screen")->Get<MyRoomLogic>()->MainScene();
  Tap("menu_my_room");
  EXPECT_EQ(SpriteOf("doll/face"), "doll/girl/1/face");
}

}  // namespace
}  // namespace quillmart
