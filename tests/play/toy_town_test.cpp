/*
 * Plays the toy board, the toy town and the collection book through a simulated player and checks
 * what ends up in the record. A test starts from a fragment of save data, taps and drags named
 * widgets, then compares both the screen and the record. Board toys and town toys are kept as rows
 * of a number and a toy id, so moving a toy means taking a row from one list and adding it to the
 * other. Many checks come after a restart, which shows that the state was saved and not just
 * displayed.
 */
#include "research/collection/collect_scene_logic.h"
#include "support/research_test.h"

namespace quillmart {
namespace {

using ToyTownTest = ResearchTest;
using CollectionBookTest = ResearchTest;

// The first number of a storage row is the toy's place in town, the second its toy id. The
// positions are a parallel list, so place 1 holds toy 4 at (0, -300).
constexpr const char* kThreeResidents =
    R"("toyResident": 3, "storageResearchList": [[0,3],[1,4],[2,5]], "toytownPositionList": [[-300,0,0],[0,-300,0],[300,-600,0]])";

TEST_F(ToyTownTest, ADecorationMakesRoomForToysAndNoMore) {
  Driver& game = StartInShop(R"("gold": [0, 6], "researchToyList": [[0,1],[1,2],[2,3]])");
  ChooseFromMenu("slot_0", "toy_to_town");
  EXPECT_TRUE(SeesNotice(NoticeId::ToyTownFull));
  for (const char* button : {"left_arrow", "menu_toy_town", "decoration_shop"}) Go(button);
  game.Tap("buy_decoration_2");
  EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughGold));
  Go("buy_decoration_1");
  EXPECT_TRUE(game.Sees("decoration_1"));
  EXPECT_EQ(game.TextOf("residents_text"), "0 / 2");
  // Six thousand less a price of five thousand leaves 1 in the thousands group.
  EXPECT_EQ(Record().goldList.at(1), 1);
  Go("decoration_shop");
  EXPECT_FALSE(game.CanTap("buy_decoration_1"));
  for (const char* button : {"decoration_popup/close", "back", "to_shop"}) Go(button);

  ChooseFromMenu("slot_0", "toy_to_town");
  // This toy has just been sent to town, so dragging it on to the keep slot must not also put it
  // in the showcase; the last check looks for that.
  game.Drag(Middle("slot_0"), Middle("keep_slot"), 0);
  // Two more are packed at once, but only one finds room.
  for (const int slot : {1, 2}) Board().ToyMenu(ToyMenuAction::ToTown, *Board().GetResearchToy(slot));
  game.Wait(1s);
  game.Restart();
  // Two places for three toys: toys 1 and 2 move in, and toy 3 stays in its slot 2.
  EXPECT_EQ(BoardEntries(), (IntRows{{2, 3}}));
  EXPECT_EQ(Record().storageResearchList, (IntRows{{0, 1}, {1, 2}}));
  EXPECT_EQ(Record().showcaseToyIdList, IntList{});
}

TEST_F(ToyTownTest, EachToyKeepsItsPlaceAsOthersComeAndGo) {
  Driver& game = StartOnStreet(std::string(kThreeResidents) + R"(, "researchToyList": [[0,1],[1,1],[2,1]])");
  Go("menu_toy_town");
  ChooseFromMenu("town_toy_1", "toy_to_board");
  game.Wait(1s);
  ChooseFromMenu("town_toy_0", "toy_to_board");
  EXPECT_TRUE(SeesNotice(NoticeId::StoreResearchFull));
  game.Drag(Middle("town_toy_2"), {100, 200});
  for (const int id : {1001, 2001}) Board().CreateToytownBuildingRewardToy(id);
  game.Wait(kStep);
  // The test does not fix where a newcomer lands, so its position is noted here and compared after
  // the restart.
  const Vec2 newcomer = Middle("town_toy_1");

  game.Restart();
  Go("menu_toy_town");
  // Rows stand in order of arrival, but a newcomer takes the lowest free number: 1001 gets place
  // 1, left by toy 4, and 2001 gets place 3.
  EXPECT_EQ(Record().storageResearchList, (IntRows{{0, 3}, {2, 5}, {1, 1001}, {3, 2001}}));
  EXPECT_EQ(Middle("town_toy_0"), Vec2(-300, 0));
  EXPECT_EQ(Middle("town_toy_1"), newcomer);
  EXPECT_EQ(Middle("town_toy_2"), Vec2(100, 200));
  EXPECT_EQ(BoardEntries().back(), (IntList{3, 4}));
  EXPECT_TRUE(TheGame().player.collection.CheckCollectToyByID(2001));
}

TEST_F(ToyTownTest, NewcomersHideNobodyWhileTheLawnHasRoom) {
  StartOnStreet(R"("toyResident": 0)");
  const auto moveIn = [this](int toys) {
    while (toys-- > 0) Board().CreateToytownBuildingRewardToy(3001);
  };
  moveIn(28);
  const std::vector<glm::vec3> places = Record().toytownPositionList;
  for (size_t i = 0; i < places.size(); ++i) {
    // Compares each pair once, 378 pairs for 28 toys.
    for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 140);
  }
  // For the last two toys no distance is checked, just that they still get a position.
  moveIn(2);
  EXPECT_EQ(Record().toytownPositionList.size(), 30);
}

TEST_F(ToyTownTest, RemovingATownToyLeavesTheBoardToyOfThatNumber) {
  StartOnStreet(std::string(kThreeResidents) + R"(, "researchToyList": [[1,2]])");
  Go("menu_toy_town");
  ChooseFromMenu("town_toy_1", "toy_remove");
  EXPECT_EQ(Saved("storageResearchList"), "[[0,3],[2,5]]");
  EXPECT_EQ(BoardEntries(), (IntRows{{1, 2}}));
}

TEST_F(ToyTownTest, TheDevelopersBoxesCarryToysBothWaysAndStorageCostsItsPrice) {
  Driver& game =
      StartOnStreet(R"("toyResident": 1, "chocoCount": 16, "researchToyList": [[2,3]])", scenes::kDeveloper);
  game.ScrollTo("storage_boxes_page");
  Go("storage_boxes_page");
  game.Drag("slot_2", "storage_box");
  game.Wait(1s);
  EXPECT_EQ(game.TextOf("storage_counter/toy_count"), "1");
  game.Drag("town_toy_0", "town_box");
  game.Wait(1s);
  // The toy from slot 2 comes back to slot 0, the first free one, not to the slot it left.
  EXPECT_EQ(BoardEntries(), (IntRows{{0, 3}}));

  for (const char* button : {"storage_counter", "buy_storage", "storage_counter", "buy_storage_premium"})
    Go(button);
  // The two purchases together take 15 of the 16 choco.
  EXPECT_EQ(Record().storageResearchSlotCount, 6);
  EXPECT_EQ(Record().chocoCount, 1);
}

TEST_F(CollectionBookTest, AToyLevelsUpOnItsCopiesWithoutSpendingThem) {
  // The three lists run in parallel: toy 1 has 11 copies at level 1, toy 2 has 9000 copies at
  // level 12.
  Driver& game = StartInShop(
      R"("collectToyList": [1, 2, 12], "toyCollectCountList": [11, 9000, 1], "toyCollectLvList": [1, 12, 1],
                                "researchToyList": [[0,1]])");
  ChooseFromMenu("slot_0", "toy_info");
  EXPECT_EQ(game.TextOf("found_toys/count_text"), "3 / 30");
  EXPECT_TRUE(game.Sees("book_toy_1/level_up_alarm"));
  game.Tap("toy_level_up");
  EXPECT_EQ(game.TextOf("card_level"), "Lv. 2");
  EXPECT_EQ(game.TextOf("card_percent"), "60%");
  EXPECT_FALSE(game.CanTap("toy_level_up"));
  EXPECT_FALSE(game.Sees("level_up_alarm"));
  EXPECT_EQ(Saved("toyCollectLvList"), "[2,12,1]");
  EXPECT_EQ(Record().toyCollectCountList[0], 11);

  // Toy 2 is at its top level, so even 9000 copies do not help, and the next revenue repeats the
  // current one.
  game.Tap("book_toy_2");
  EXPECT_FALSE(game.CanTap("toy_level_up"));
  EXPECT_EQ(game.TextOf("card_revenue_next"), game.TextOf("card_revenue"));
  game.ScrollTo("book_toy_3008");
  game.Tap("book_toy_3008");
  EXPECT_EQ(game.TextOf("card_level"), "Lv. 0");

  // The toy on the board keeps its old level data until the book is left; only then do its level
  // and the idle profit follow.
  EXPECT_EQ(Board().GetResearchToy(0)->GetDtToyData().lv, 1);
  game.Tap("back");
  EXPECT_EQ(Board().GetResearchToy(0)->GetDtToyData().lv, 2);
  EXPECT_EQ(Record().leaveProfitValue, GoldAmount{2});

  ComponentOf<CollectSceneLogic>("collection_book").BackButton();
  game.WaitFor("menu_collection");
  game.Restart();
  Go("menu_collection");
  EXPECT_EQ(game.TextOf("card_level"), "Lv. 2");
  EXPECT_FALSE(game.CanTap("toy_level_up"));
}

}  // namespace
}  // namespace quillmart
