/*
 * Plays the research board through drags, taps and direct calls, and compares the rows of slot and
 * toy with what is expected. A start text sets up the board, a gesture changes it, and the rows
 * are often read before any waiting, because a change has to be booked while its animation still
 * runs. Restarts then show that the booked state was saved.
 */
#include "support/research_test.h"

namespace quillmart {
namespace {

using BoardTest = ResearchTest;

TEST_F(BoardTest, ADropLandsOnTheSlotUnderTheFingerHoweverFast) {
  Driver& game =
      StartInShop(R"("researchSlotCount": 7, "researchToyList": [[0,2],[1,5],[2,0],[3,11],[4,11]])");
  const IntRows start{{0, 2}, {1, 5}, {2, 0}, {3, 11}, {4, 11}};
  // The drops run one after another on the same board. Four change nothing, the fifth moves toy 2
  // to the empty slot 6, and the sixth swaps it with toy 5 in slot 1, so the order of these rows
  // matters.
  const struct {
    const char *from, *to;
    IntRows after;
  } drops[] = {
      {"slot_0", "slot_19", start},  // locked
      {"slot_0", "slot_2", start},   // a bundle
      {"slot_3", "slot_4", start},   // equal finished toys
      {"slot_0", "research_button", start},
      {"slot_0", "slot_6", {{1, 5}, {2, 0}, {3, 11}, {4, 11}, {6, 2}}},
      {"slot_6", "slot_1", {{1, 2}, {2, 0}, {3, 11}, {4, 11}, {6, 5}}},
  };
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.to);
    game.Drag(Middle(drop.from), Middle(drop.to), 0);
    // The rows must be right at once, whereas the toys get 1.1 seconds to glide to the middle of
    // their slots.
    EXPECT_EQ(BoardEntries(), drop.after);
    game.Wait(1.1s);
    for (const StoreResearchToy* toy : Board().GetResearchToyList()) {
      EXPECT_EQ(toy->node.WorldPosition(),
                Board().GetResearchSlot(toy->GetPositionNum()).node.WorldPosition());
    }
  }
  game.Restart();
  EXPECT_EQ(BoardEntries(), drops[5].after);
}

TEST_F(BoardTest, AToyFollowsAtOnceAndActsOnTheLastSlotThatItCrossed) {
  Driver& game = StartInShop(R"("researchToyList": [[0,2]])");
  Input& input = TheGame().world.input;
  // The grip is 100 off the middle, so the next check can tell a toy that jumps to the finger from
  // one that stays in its slot.
  const Vec2 grip = Middle("slot_0") + Vec2{100, 0};
  input.Press(grip);
  game.Wait(kStep);
  EXPECT_LT(glm::distance(Middle("toy"), grip), 0.1f);
  input.Release(grip + Vec2{40, 0});  // over the neighbour, but still a tap
  game.Wait(0.8s);
  EXPECT_EQ(BoardEntries(), (IntRows{{0, 2}}));
  EXPECT_TRUE(game.CanTap("toy_remove"));

  input.Press(Middle("slot_0"));
  input.Move(Middle("slot_3"));
  // The finger lifts away from slot_3, yet that slot, the last one crossed, receives the toy. A
  // drag also opens no menu, unlike the tap before.
  input.Release({0, 900});
  game.Wait(1s);
  EXPECT_EQ(BoardEntries(), (IntRows{{3, 2}}));
  EXPECT_FALSE(game.Sees("toy_remove"));
}

TEST_F(BoardTest, AMergeIsBookedAtOnceKeepsBundlesAndCelebratesAFirstFind) {
  Driver& game = StartInShop(R"("researchToyList": [[0,5],[1,0],[2,5],[3,6]])");
  // Two 5s become a 6 in slot_2, next to another 6. Either of the two quick drags below would
  // therefore merge again if the arriving toy took part.
  game.Drag("slot_0", "slot_2");
  const IntRows merged{{1, 0}, {2, 6}, {3, 6}};
  EXPECT_EQ(BoardEntries(), merged);
  // Until it has arrived, the new toy can be neither picked up nor dropped on.
  game.Drag(Middle("slot_2"), Middle("slot_3"), 0);
  game.Drag(Middle("slot_3"), Middle("slot_2"), 0);
  EXPECT_EQ(BoardEntries(), merged);
  // The toy on show keeps its old level until the merge animation is over, although the record
  // already holds the 6.
  EXPECT_EQ(game.TextOf("slot_2/toy/toy_level"), "5");

  game.Wait(0.5s);
  EXPECT_EQ(game.TextOf("slot_2/toy_level"), "6");
  EXPECT_EQ(game.TextOf("new_toy_name"), TheGame().dt.GetMtext(TheGame().tables.dicToy.At(6).name));
  EXPECT_EQ(Middle("new_toy_marker"), Middle("chart_6"));
  game.Restart();
  EXPECT_EQ(BoardEntries(), merged);
  EXPECT_EQ(TheGame().player.collection.GetCollectToyCountByToyID(6), 1);
}

TEST_F(BoardTest, TwoTopToysBecomeAFinishedOneWithoutALevel) {
  Driver& game = StartInShop(R"("researchToyList": [[0,10],[1,10]])");
  game.Drag("slot_0", "slot_1");
  game.Wait(1s);
  game.Tap("new_toy_close");
  EXPECT_GT(BoardEntries().at(0)[1], 10);
  EXPECT_FALSE(game.Sees("toy_level"));
}

TEST_F(BoardTest, AKeptToyBecomesOnePieceOfStockAndStopsEarning) {
  Driver& game = StartInShop(R"("researchToyList": [[0,2],[1,2],[2,1]])");
  game.Drag("slot_0", "keep_slot");
  // These two drags come while the toy is still on its way to stock. The rows must look as if
  // neither had happened: toy 2 stays in slot_1, neither merged nor moved.
  game.Drag(Middle("keep_slot"), Middle("slot_1"), 0);
  game.Drag(Middle("slot_1"), Middle("slot_0"), 0);
  EXPECT_FALSE(game.Sees("keep_marker"));
  game.Wait(1s);
  EXPECT_TRUE(game.Sees("keep_marker"));
  EXPECT_EQ(BoardEntries(), (IntRows{{1, 2}, {2, 1}}));
  EXPECT_EQ(Saved("showcaseToyCountList"), "[1]");
  // Toys 2 and 1 remain and earn 3 and 1; counting the kept toy as well would give 7.
  EXPECT_EQ(Record().leaveProfitValue, GoldAmount{4});

  game.Drag("slot_1", "keep_slot");
  game.Restart();
  // The restart interrupts the second keeping. Board and stock together must still hold the three
  // toys of the start, so none is lost or counted twice.
  EXPECT_EQ(std::ssize(BoardEntries()) + Record().showcaseToyCountList.at(0), 3);
}

TEST_F(BoardTest, AToyDropsFiveTimesItsRevenueAndShowsWhatItPaid) {
  // Toy 2 earns 3, so a drop pays 15, and 30 while the doubling buff has time left.
  for (const auto& [buff, paid] : {std::pair{0, 15}, {100, 30}}) {
    Driver& game = StartInShop(
        fmt::format(R"("researchToyList": [[0,2]], "gold": [0], "revenueDoubleBuffTime": {})", buff));
    ASSERT_TRUE(game.WaitUntil([&] { return Record().goldList[0] > 0; }, 5s));
    EXPECT_EQ(Record().goldList[0], paid);
    EXPECT_EQ(game.TextOf("toy_gold/gold_text"), TheGame().dt.GetGoldPriceText(paid, 0));
    ChooseFromMenu("slot_0", "toy_remove");
    // Six seconds are longer than the wait allowed for the first drop, so a removed toy that still
    // paid would show here.
    game.Wait(6s);
    EXPECT_EQ(Record().goldList[0], paid);
    EXPECT_EQ(BoardEntries(), IntRows{});
  }
}

TEST_F(BoardTest, SlotsAreBoughtForGoldUpToTheLast) {
  Driver& game = StartInShop(R"("gold": [30], "researchToyList": [])");
  Go("board_counter");
  Go("buy_slot");
  EXPECT_EQ(game.TextOf("board_counter/slot_count"), "5");
  EXPECT_TRUE(Board().GetResearchSlot(4).GetOpenState());
  Go("board_counter");
  game.Tap("buy_slot");
  EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughGold));
  // One slot costs 20 of the 30 gold, and the 10 left over do not pay for a second.
  EXPECT_EQ(Saved("gold"), "[10]");

  StartInShop(R"("researchSlotCount": 20, "researchPurchaseSlotCount": 17)");
  Go("board_counter");
  EXPECT_FALSE(driver->CanTap("buy_slot"));
}

TEST_F(BoardTest, AtMostFiveBundlesLieThereAndATapOpensOne) {
  Driver& game = StartInShop(R"("researchSlotCount": 8, "researchToyList": [[1,3]])");
  // Seven slots are free, so the refusals on the last two turns come from the limit of five
  // bundles and not from a lack of room. The bundles fill the lowest free slots, passing over slot
  // 1.
  for (int turn = 0; turn < 7; ++turn) EXPECT_EQ(Board().CreateBundle(), turn < 5);
  game.Tap("slot_2");
  EXPECT_EQ(BoardEntries(), (IntRows{{0, 0}, {1, 3}, {2, 1}, {3, 0}, {4, 0}, {5, 0}}));
}

TEST_F(BoardTest, TheTutorialsFingersActOutTheirDragsHoweverOftenTheyAreAskedFor) {
  Driver& game = StartInShop(R"("researchToyList": [[3,1],[0,1],[1,2]])");
  for (int poll = 0; poll < 4; ++poll) {
    Board().OnMergeTutorial();
    Board().OnShowcaseTutorial();
    // The fingers stand at their start on even polls and at their goal on odd ones, one second
    // apart. If asking again restarted the movement, they would be at the start on each poll.
    EXPECT_EQ(Middle("merge_pointer"), Middle(poll % 2 ? "slot_0" : "slot_3"));
    EXPECT_EQ(Middle("keep_pointer"), Middle(poll % 2 ? "keep_slot" : "slot_1"));
    game.Wait(1s);
  }
  Board().OffMergeTutorial();
  game.Wait(3s);
  EXPECT_FALSE(game.Sees("merge_pointer"));
}

TEST_F(BoardTest, BoxesTakeToysAndAMarkedToyMergesAway) {
  Driver& game = StartInShop(R"("researchToyList": [[0,2],[1,2],[2,3],[3,4]])");
  StoreResearchToy& first = *Board().GetResearchToy(0);
  // Both toys are sent towards the first, but just the one in slot 1 equals it. The two 2s become
  // a 3, and the marked 3 in slot 2 stays.
  for (const int slot : {1, 2}) Board().GetResearchToy(slot)->TargetAnimation(first);
  Board().Merge(first);
  game.Wait(0.5s);
  EXPECT_EQ(BoardEntries(), (IntRows{{0, 3}, {2, 3}, {3, 4}}));

  EXPECT_EQ(Board().SellResearchToy(9, {0, 0}), nullptr);
  // The number names a toy and not a slot: toy 4 lies in slot 3, and slot 4 is empty.
  const Handle<StoreResearchToy> sold = Board().SellResearchToy(4, {0, 0});
  game.Wait(0.7s);
  EXPECT_EQ(sold->node.WorldPosition(), Vec2(0, 0));
  Board().RemoveToy({sold, first});
  game.Wait(kStep);
  // The handle turns false once its toy is destroyed, which a plain pointer could not tell.
  EXPECT_FALSE(sold);
  EXPECT_EQ(BoardEntries(), (IntRows{{2, 3}}));
}

TEST_F(BoardTest, SlotsRecordAndFileAgreeUnderWildPlay) {
  Driver& game = StartInShop(
      R"("researchSlotCount": 9, "toyResident": 3, "researchToyList": [[0,1]], "collectToyList": [1,2,3,4,5,6,7,8,9,10])");
  // A fixed seed keeps the play repeatable, so a failing turn can be reached again.
  Random whim(7);
  // The range goes past the nine open slots, 0 to 8, so drags also start and end on a locked one.
  const auto anySlot = [&] { return Board().GetResearchSlot(whim.Range(0, 10)).node.WorldPosition(); };
  for (int turn = 0; turn < 500 && !HasFailure(); ++turn) {
    const int move = whim.Range(0, 10);
    if (move < 2 && TheGame().player.board.HasRoom())
      move ? Board().CreateBundle() : Board().TouchCreateInstanceResearch(whim.Range(1, 3));
    if (move == 2) game.Drag(anySlot(), Middle("keep_slot"), 1);
    if (move == 3) game.Tap(anySlot());
    if (move == 4 && !Board().GetResearchToyList().empty())
      Board().ToyMenu(ToyMenuAction::ToTown, *whim.Pick(Board().GetResearchToyList()));
    if (move > 4) game.Drag(anySlot(), anySlot(), whim.Range(0, 3));
    game.Wait(kStep * whim.Range(1, 12));
    BoardEntries();
  }
  // Guards against a play in which little happened: toys must have merged and the three places for
  // residents must have filled.
  EXPECT_GT(TheGame().player.achievements.Count(Achievement::Merge), 5);
  EXPECT_EQ(Record().storageResearchList.size(), 3u);
}

}  // namespace
}  // namespace quillmart
