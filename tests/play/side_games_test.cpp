/*
 * Plays the games reached from the store: the stage with its throwing of toys, the toy draw, the
 * result cards and the server branch. Each test walks in through menus or opens the scene
 * directly, acts by tapping or dragging named nodes, and reads labels, sound counts and the player
 * record. Several also check what must not change, since gold, speed and collection in the store
 * are compared with their values from before the visit. Nodes that appear after a scene change are
 * waited for before they are tapped.
 */
#include <numeric>

#include "engine/widgets/image.h"
#include "server/server_link.h"
#include "support/logged_errors.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::HasSubstr;

class SideGamesTest : public PlayTest {
 protected:
  Driver& StartInStore() {
    Driver& game = Start(scenes::kStore, R"({"tutorialStep":15})");
    game.WaitFor("menu_stage_game");
    // The menu button shows before the store has settled, hence the extra pause.
    game.Wait(2s);
    return game;
  }
  void TapWhenReady(const std::string& name) {
    driver->WaitFor(name);
    driver->Tap(name);
  }
  // Counts coins by how often their sound was played, as the effects are kept by path with a
  // count. A sound that was never played has no entry and gives 0.
  int CoinsCollected() {
    for (const auto& [path, count] : driver->audio.effects) {
      if (path.find("Coin Sell") != path.npos) return count;
    }
    return 0;
  }
};

TEST_F(SideGamesTest, AStageCustomerPaysOnceOrLeavesAfterTenSeconds) {
  Driver& game = Start(scenes::kStageGame);
  ASSERT_TRUE(game.WaitUntil([&] { return game.TextOf("customers_left_text") == "499"; }, 2.1s));
  game.WaitUntil([&] { return game.Sees("patience"); }, 2s);
  // The clock starts when the patience display appears, not when the customer is called in, so
  // walking time is left out of the ten seconds.
  const Seconds patientSince = game.Elapsed();
  game.WaitUntil([&] { return !game.Sees("patience"); }, 20s);
  EXPECT_NEAR((game.Elapsed() - patientSince).count(), 10, 0.05);
  game.Wait(2s);
  EXPECT_EQ(game.TextOf("customers_left_text"), "497");
  EXPECT_EQ(CoinsCollected(), 0);

  // From both rows of the list, and all in the air at once.
  for (const char* cell : {"product_1", "product_10", "product_5"}) game.Tap(cell);
  // Gives all three toys time to land. One of them serves the customer and pays ten coins; the
  // other two must neither pay nor leave their image on the stage.
  game.Wait(8s);
  EXPECT_EQ(game.TextOf("served_text"), "1");
  EXPECT_EQ(CoinsCollected(), 10);
  EXPECT_EQ(TheGame().world.stage.Find("toyImage"), nullptr);
}

// An install that has lost the sprite bundle: everything else is the shipped assets.
TEST_F(SideGamesTest, WithoutItsBundleTheStageStillServesAndLeadsOut) {
  // Builds an asset folder of links to everything except the bundle, so the real assets stay as
  // they are.
  TemporaryFolder assets;
  for (const auto& item : std::filesystem::directory_iterator(options.assets)) {
    if (item.path().filename() != "pomi.toy")
      std::filesystem::create_directory_symlink(item.path(), assets / item.path().filename());
  }
  options.assets = assets.path;
  Driver& game = Start(scenes::kStageGame);
  // Taking the errors also empties the log, so the check at the end covers only what was logged
  // after loading.
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(HasSubstr("pomi.toy")));
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("patience"); }, 5s));
  const Node* figure = TheGame().world.stage.Find("figure");
  ASSERT_NE(figure, nullptr);
  // Without the bundle the customer is drawn from the plain customer pictures instead.
  EXPECT_THAT(figure->Get<Image>()->sprite, testing::StartsWith("customers/"));

  game.Tap("product_1");
  game.Wait(6s);
  EXPECT_EQ(game.TextOf("served_text"), "1");
  EXPECT_EQ(CoinsCollected(), 10);
  game.Tap("back");
  game.WaitFor("hub_store");
  EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
}

TEST_F(SideGamesTest, TheProductListsSwitchScrollAndLetAToyBeLifted) {
  Driver& game = Start(scenes::kStageGame);
  game.Tap("toy_tab_2");
  EXPECT_FALSE(game.Sees("product_1"));
  // One drag lifts a toy and drops it on the counter, the other pulls the list along until its
  // first product is out of view. Neither is a throw, so after six seconds nobody has been served.
  game.Drag("product_1003", "counter");
  game.Drag("product_1009", "product_1001");
  game.Wait(6s);
  EXPECT_FALSE(game.Sees("product_1001"));
  EXPECT_FALSE(game.Sees("dragged_toy"));
  EXPECT_EQ(game.TextOf("served_text"), "0");
}

TEST_F(SideGamesTest, AShortStageEndsAndItsUpgradesStayBehind) {
  Driver& game = StartInStore();
  // A copy, not a reference: the record changes during the stage and is compared with this one
  // after the return.
  const PlayerData before = Record();
  game.Tap("menu_stage_game");
  TapWhenReady("play_short");
  // With the loop below this cell is tapped twice, which takes it to its top level of 3 and makes
  // it stop responding.
  TapWhenReady("upgrade_1/upgrade");
  for (const char* cell : {"upgrade_1/upgrade", "upgrade_2/upgrade", "upgrade_6/upgrade"}) game.Tap(cell);
  EXPECT_FALSE(game.CanTap("upgrade_1/upgrade"));
  EXPECT_THAT(game.TextOf("upgrade_1/upgrade_title"), HasSubstr("3"));
  EXPECT_FALSE(game.Sees("upgrade_3")) << "a type without a row has no cell";
  EXPECT_EQ(Record().avatarCount, 3);
  EXPECT_EQ(Record().speed, before.speed + 1);

  // Throws one toy a second until the farewell shows. The cap of 60 keeps a stage that never ends
  // from hanging the test.
  for (int throws = 0; throws < 60 && !game.Sees("farewell_back"); ++throws) {
    game.Tap("product_3");
    game.Wait(1s);
  }
  EXPECT_THAT(game.TextOf("summary"), HasSubstr("10"));
  TapWhenReady("farewell_back");
  TapWhenReady("hub_stage_game");
  game.Wait(0.5s);
  EXPECT_EQ(game.TextOf("customers_left_text"), "500") << "the hub offers the endless game";
  TapWhenReady("back");
  TapWhenReady("hub_store");
  // The upgrades counted only inside the stage: back in the store, speed and clerk count are what
  // they were, and no gold was spent or earned.
  EXPECT_EQ(Record().goldList, before.goldList);
  EXPECT_EQ(Record().speed, before.speed);
  EXPECT_EQ(Record().avatarCount, before.avatarCount);

  game.Wait(3s);
  game.Tap("menu_stage_game");
  TapWhenReady("play_endless");
  game.Wait(0.5s);
  EXPECT_EQ(game.TextOf("customers_left_text"), "500");
}

TEST_F(SideGamesTest, TheToyDrawFillsOnlyTheServersCopyFromTheWholeCatalogue) {
  Driver& game = StartInStore();
  game.Tap("menu_toy_draw");
  game.WaitFor("draw_1");
  constexpr int kDraws = 60;
  // The remainder spreads the sixty taps evenly over the buttons draw_1 to draw_4.
  for (int i = 0; i < kDraws; ++i) game.Tap(fmt::format("draw_{}", i % 4 + 1));

  // Toy numbers have a gap below 1000, so a draw that took the row count for the highest number
  // would never reach the later ones. Counting those separately shows that they can be drawn.
  int drawn = 0, pastTheGaps = 0;
  std::vector<std::string> names;
  for (const DtToy& toy : TheGame().tables.dicToy) {
    const int count = TheGame().server.handler.GetToyCountByID(std::to_string(toy.Id));
    drawn += count;
    if (toy.Id > 1000) pastTheGaps += count;
    if (count > 0) names.push_back(TheGame().dt.GetMtext(toy.name));
  }
  EXPECT_EQ(drawn, kDraws);
  EXPECT_GT(pastTheGaps, 0);
  EXPECT_THAT(names, testing::Contains(game.TextOf("draw_2/toy_name")));
  // The draws were booked by the server's handler, so the player's own collection must still be
  // empty.
  EXPECT_THAT(Record().collectToyList, testing::IsEmpty());
  game.Tap("back");
  game.WaitFor("hub_store");
}

TEST_F(SideGamesTest, ResultCardsJoinTheCollectionAndAreSaved) {
  Driver& game = Start(scenes::kDeveloper);
  game.ScrollTo("draw_result_page");
  game.Tap("draw_result_page");
  game.Tap("deal_3");
  EXPECT_TRUE(game.Sees("card_1/new_mark"));
  EXPECT_FALSE(game.Sees("card_4"));
  // Adds up the counts printed on the cards. Which toys come up is left open, so only the total is
  // compared with the saved collection, which started empty.
  int dealt = 0;
  for (const char* card : {"card_1", "card_2", "card_3"})
    dealt += std::stoi(game.TextOf(std::string(card) + "/card_count"));
  game.Tap("result_confirm");
  game.Restart();
  const auto& counts = Record().toyCollectCountList;
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), dealt);
}

TEST_F(SideGamesTest, ANewPlayerRegistersWatchesTheBranchAndComesBack) {
  Driver& game = StartInStore();
  const GoldAmount gold = Record().goldList;
  game.Tap("menu_stage_game");
  for (const char* button : {"more_games", "hub_server_store", "nickname_confirm"}) TapWhenReady(button);
  // Confirming without a name must give an answer on screen and keep the entry open for the real
  // one.
  EXPECT_NE(game.TextOf("nickname_answer"), "");
  game.Type("Mimi");
  game.Tap("nickname_confirm");
  // Changing one's mind on the way must leave the doors open at the last floor asked for.
  for (const char* floor : {"floor_2", "floor_1", "floor_2"}) {
    TapWhenReady("change_floor");
    TapWhenReady(floor);
    // Shorter than the ride, so each new choice arrives while the previous one is still being
    // carried out.
    game.Wait(0.7s);
  }
  game.Wait(4s);
  EXPECT_EQ(game.TextOf("floor_sign"), "2F");
  EXPECT_FALSE(game.Sees("left_door"));
  game.WaitFor("farewell_back", 40s);
  // The visit ends by itself after four customers, with nothing done by the player but choosing
  // the floor.
  EXPECT_EQ(game.TextOf("served_text"), "4");
  for (const char* button : {"farewell_back", "hub_store"}) TapWhenReady(button);
  game.WaitFor("menu_stage_game");
  EXPECT_EQ(Record().goldList, gold);
}

}  // namespace
}  // namespace quillmart
