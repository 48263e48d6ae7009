/*
 * Plays the sales floor through a scripted driver and checks the outcome in labels, in the live
 * record and in the saved text. Tests start from a JSON save, let game time pass until a customer
 * stands at the counter, then complete, reject or ignore the order. The fixture's helpers build on
 * each other: entering the shop comes first, an order can be opened only once its button shows,
 * and a reward exists only after the order is completed. Stock, gold, clerk stamina and the number
 * of figures at the counter are the quantities that must agree afterwards, whichever way a visit
 * ends.
 */
#include "store/orders/order_popup.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

/// Every first-floor customer of this store wishes for one toy 1. Later keys replace earlier ones.
std::string Store(const std::string& more = {}) {
  // The doubled braces are fmt escapes for the outer JSON object. Extra keys go last, after a
  // comma that is added only when there are any, so that they win over the defaults.
  return fmt::format(
      R"({{"tutorialStep": 15, "openStoreSlotCount": 1, "orderClearCount": 1, "avatarIdList": [1],
          "userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 0]],
          "collectToyList": [1], "toyCollectCountList": [1], "toyCollectLvList": [1],
          "showcaseToyIdList": [1], "showcaseToyCountList": [5]{}{}}})",
      more.empty() ? "" : ",", more);
}

// The same clerk as in Store() except for the last two numbers: stamina 0 instead of 2, and 45
// still to go on the break.
constexpr const char* kTiredClerk = R"("userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 45]])";

class ShopFloorTest : public PlayTest {
 protected:
  // Every call gets its own numbered data folder, so a test that starts several games in a loop
  // never finds the save of the previous round.
  Driver& EnterShop(const std::string& save) {
    options.dataFolder = folder.path / std::to_string(++games);
    Start(scenes::kStore, save);
    return WalkToShop();
  }
  // Kept apart from EnterShop because a restarted game has to walk to the shop again without being
  // given a new save.
  Driver& WalkToShop() {
    driver->WaitFor("right_arrow");
    driver->Tap("right_arrow");
    driver->Wait(1s);
    return *driver;
  }

  // The node must be on the stage and carry a T: the result is dereferenced at once, so wait for
  // the node first if it appears late.
  template <class T>
  T& The(const char* nodeName) {
    return *TheGame().world.stage.Find(nodeName)->Get<T>();
  }
  StoreSellSlotManager& Slots() { return The<StoreSellSlotManager>("floors_layer"); }
  // Tests count floors from 1 while slots are indexed from 0. The result is null while nobody is
  // at the counter, which is why it also serves as a condition to wait for.
  StoreUICustomer* Customer(int floor = 1) { return Slots().GetSlot(floor - 1).GetCustomer(); }
  // Counts the nodes on the first floor rather than asking the slot for its customer, so a figure
  // on its way out is included for as long as it is drawn.
  size_t Figures() { return Slots().GetSlot(0).node.Find("customers")->Children().size(); }
  const Packet::Avatar& Clerk() { return TheGame().player.staff.DBAvatar().at(1); }
  int Stock(int toyID = 1) { return TheGame().player.showcase.GetShowcaseToyCountByID(toyID); }
  GoldAmount Purse() { return Gold::Trimmed(Record().goldList); }
  // Taken from the game's own wish maker, so the expected sums follow the price tables instead of
  // repeating their numbers.
  GoldAmount PriceOfToyOne() { return Gold::Of(TheGame().player.wishes.MakeWish(1, 1, 0).price, 0); }

  // A failed ASSERT leaves only this helper, not the calling test, which would carry on with a
  // null customer.
  void AwaitArrival(int floor = 1) {
    ASSERT_TRUE(driver->WaitUntil([&] { return Customer(floor); }, 90s));
  }
  void OpenOrder(int floor = 1) {
    const std::string button = fmt::format("serve_{}", floor);
    driver->WaitFor(button, 90s);
    driver->Tap(button);
    // Gives the order panel time to slide in before its buttons are tapped.
    driver->Wait(0.6s);
  }
  void TakeReward() {
    driver->Tap("order_complete");
    driver->WaitFor("order_reward_take");
    driver->Tap("order_reward_take");
  }
  // Returns only when the figure has left the floor. The payment has been booked by then, so
  // callers compare the purse straight away.
  void Serve() {
    OpenOrder();
    TakeReward();
    ASSERT_TRUE(driver->WaitUntil([&] { return Figures() == 0; }, 10s));
  }
  // The player's country changes first; the arrivals and then the slots are set up again after it.
  void MoveTo(int country) {
    TheGame().player.countries.MoveCountry(country);
    The<StoreController>("arrivals").Init();
    Slots().MoveCountry();
  }

  int games = 0;
};

TEST_F(ShopFloorTest, ANewStoreOpensHiresStocksAndServesAcrossARestart) {
  Driver& game = EnterShop(R"({"tutorialStep": 15, "researchToyList": [[0, 2]], "collectToyList": [1, 2],
                               "toyCollectCountList": [2, 1], "toyCollectLvList": [1, 1]})");
  game.Tap("open_floor_1");
  EXPECT_EQ(Saved("openStoreSlotCount"), "1");
  game.Tap("hire_1");
  game.Wait(0.3s);
  // Closing the popup must hire nobody and must give input back, or the second attempt below could
  // not be made.
  game.Tap("hire_popup/close");
  EXPECT_TRUE(TheGame().player.userInputAvailFlag);
  EXPECT_TRUE(Record().userAvatarID.empty());
  game.Wait(0.3s);
  game.Tap("hire_1");
  game.Wait(0.3s);
  game.Tap("hire_boy");
  game.Tap("hire_confirm");
  EXPECT_EQ(Clerk().avatarType, 1);

  OpenOrder();
  EXPECT_EQ(game.TextOf("order_count"), "0/1");
  // The shelf is still empty, so completing the order only raises a notice. Dragging the toy 2
  // from the board to the shelf then turns 0/1 into 1/1.
  game.Tap("order_complete");
  EXPECT_TRUE(SeesNotice(NoticeId::ShowcaseShort));
  game.Drag("slot_0", "keep_slot");
  game.Wait(2s);
  EXPECT_EQ(game.TextOf("order_count"), "1/1");

  // Read just before the sale, so whatever opening the floor and hiring did to the gold does not
  // enter the sum.
  const GoldAmount before = Purse();
  TakeReward();
  EXPECT_EQ(Stock(2), 0);
  game.Wait(5s);
  GoldAmount expected = before;
  Gold::Add(expected, TheGame().player.wishes.MakeWish(2, 1, 0).price, 0);
  EXPECT_EQ(Purse(), expected);
  EXPECT_EQ(game.TextOf("fever_percent"), "25%");

  // Progress is read again after a restart, which proves that it reached the save and not just
  // memory.
  game.Restart();
  EXPECT_EQ(Record().goodCustomer, 1);
  EXPECT_EQ(Record().exp, 5);
  EXPECT_EQ(Clerk().stamina, 1);
}

TEST_F(ShopFloorTest, FloorsOpenInOrderAndByDecorationPoints) {
  Driver& game = EnterShop(Store());
  // Calls the purchase on the slot itself, so floors that offer no button yet can be tried too,
  // and reports whether the lock is gone.
  const auto tryToOpen = [&](int floor) {
    Slots().GetSlot(floor - 1).PurchaseStoreSellSlot();
    game.Wait(0.1s);
    return !Slots().GetSlot(floor - 1).IsLocked();
  };
  // With 1000 points floor 3 is refused while floor 2 is still locked, though the same 1000 points
  // open floor 2 below. With 0 points even the next floor in line stays shut.
  Record().affectionPoint = 1000;
  EXPECT_FALSE(tryToOpen(3));
  EXPECT_TRUE(SeesNotice(NoticeId::NotEnoughDecoPoint));
  Record().affectionPoint = 0;
  EXPECT_FALSE(tryToOpen(2));
  Record().affectionPoint = 1000;
  EXPECT_TRUE(tryToOpen(2));
  EXPECT_EQ(Saved("openStoreSlotCount"), "2");
}

TEST_F(ShopFloorTest, CustomersComeOnOneClockAndWaitOutside) {
  // Starts without walking to the shop, because the walk would use up time that the arrival clock
  // is measured against.
  Driver& game = Start(scenes::kStore, Store());
  const int period = TheGame().dt.FindCustomerGenDataByValue(1).Time;
  // The first customer must appear between 1.5 and 0.5 seconds before the mark of 3 seconds plus
  // one period. Three more periods then add three people outside, while the counter still holds
  // one figure.
  game.Wait(Seconds(3 + period - 1.5));
  EXPECT_FALSE(Customer());
  game.Wait(1s);
  EXPECT_TRUE(Customer());
  game.Wait(Seconds(3 * period));
  EXPECT_EQ(The<Text>("waiting_customers_text").text, "3");
  EXPECT_EQ(Figures(), 1u);
}

TEST_F(ShopFloorTest, PatienceRunsDownThroughTheMoodsAndCostsTwoHearts) {
  Driver& game = EnterShop(Store());
  game.WaitFor("serve_1", 30s);
  // Sociability stretches the base of 120 seconds by its value in percent: at 10 the patience
  // would be 132 seconds, with the Normal mood due after about 53.3 and the Angry one at 132.
  const double patience = 120 * (1 + TheGame().player.staff.GetSociability(Clerk()) / 100.0);
  const Seconds start = game.Elapsed();
  ASSERT_TRUE(game.WaitUntil([&] { return Customer()->Feeling() == CustomerState::Normal; }, 200s));
  EXPECT_NEAR((game.Elapsed() - start).count(), patience * 0.4 + 0.5, 0.8);
  ASSERT_TRUE(game.WaitUntil([&] { return Customer()->Feeling() == CustomerState::Angry; }, 200s));
  EXPECT_NEAR((game.Elapsed() - start).count(), patience, 0.3);
  EXPECT_EQ(game.TextOf("patience_time"), "00:00");
  game.Wait(4s);
  EXPECT_EQ(Record().badCustomer, 1);
  EXPECT_EQ(Purse(), GoldAmount{0});
  // An angry customer costs two hearts and the save grants exactly two, so this one visit sends
  // the clerk on a break.
  EXPECT_EQ(Clerk().stamina, 0);
  EXPECT_TRUE(game.Sees("break_1"));
}

TEST_F(ShopFloorTest, AnOrderCountsOnceAndCannotBeCompletedTwice) {
  Driver& game = EnterShop(Store());
  OpenOrder();
  // Looking at the reward and closing it again is repeated to show that the order is counted on
  // the first look only: the saved count of 1 becomes 2, not 4. No toy leaves the shelf until the
  // reward is taken.
  for (int look = 0; look < 3; ++look) {
    game.Tap("order_complete");
    game.Wait(0.3s);
    game.Tap("order_reward_popup/close");
    game.Wait(0.3s);
  }
  EXPECT_EQ(Record().orderClearCount, 2);
  EXPECT_EQ(Stock(), 5);

  TakeReward();
  // Fires the button's signal directly, so the handler runs even if the panel no longer lets the
  // button be tapped.
  The<Button>("order_complete").tapped.Emit();
  EXPECT_FALSE(The<OrderRewardPopup>("order_reward_popup").IsShown());
  game.Wait(5s);
  EXPECT_EQ(Record().orderClearCount, 2);
  EXPECT_EQ(Stock(), 4);
  EXPECT_EQ(Purse(), PriceOfToyOne());
}

TEST_F(ShopFloorTest, ARewardTakenAfterTheCustomerGaveUpSellsNothing) {
  // Once while the customer is still at the counter, and once with the next one standing there.
  for (const Seconds late : {0.1s, 6.0s}) {
    Driver& game = EnterShop(Store());
    OpenOrder();
    game.Tap("order_complete");
    // Waits with the reward popup still open until the customer stops taking orders. The reward on
    // screen then belongs to a sale that can no longer happen.
    ASSERT_TRUE(game.WaitUntil([&] { return !Customer()->TakesOrder(); }, 200s));
    game.Wait(late);
    ASSERT_TRUE(Customer());
    game.Tap("order_reward_take");
    // Long enough for a toy to fly and be paid for, so an unchanged stock and purse mean that no
    // sale was started at all.
    game.Wait(5s);
    EXPECT_FALSE(game.Sees("order_reward_take"));
    EXPECT_EQ(Stock(), 5);
    EXPECT_EQ(Purse(), GoldAmount{0});
  }
}

TEST_F(ShopFloorTest, OrdersCompletedAtTheFirstOrLastMomentArePaid) {
  Driver& game = EnterShop(Store(R"("userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 5, 0]])"));
  AwaitArrival();
  // An arrival slides the panel away, so the tab brings it back without waiting for the serve
  // button. The reward is then taken before the customer's bubble has opened, as the assertion
  // below confirms.
  game.Tap("floor_tab_1");
  game.Wait(0.5s);
  TakeReward();
  ASSERT_FALSE(Customer()->bubbleHint.IsOpen());
  game.Wait(7s);
  EXPECT_EQ(Purse(), PriceOfToyOne());

  OpenOrder();
  game.Tap("order_complete");
  ASSERT_TRUE(game.WaitUntil([&] { return Customer()->Feeling() == CustomerState::Angry; }, 200s));
  // The Angry mood comes a little before the customer stops taking orders. A reward taken 1.2
  // seconds into it still falls in that gap and must be paid, which brings the purse to two
  // prices.
  game.Wait(1.2s);
  game.Tap("order_reward_take");
  game.Wait(5s);
  EXPECT_EQ(Purse(), Gold::Times(PriceOfToyOne(), 2));
}

TEST_F(ShopFloorTest, TheFloorServesAgainAfterARejectAMoveOrTheEndOfTheRoadAtAnyStage) {
  // Set by the stages that take a reward, and read after the ending to decide whether the customer
  // left content or angry.
  bool ordered = false;
  const auto served = [this, &ordered](Seconds later) {
    // The inner lambda outlives this call, so it copies the delay, while the flag stays a
    // reference to the test's own variable.
    return [=, this, &ordered] {
      OpenOrder();
      TakeReward();
      ordered = true;
      driver->Wait(later);
    };
  };
  const auto givenUp = [this](Seconds later) {
    return [=, this] {
      driver->WaitUntil([&] { return Customer()->Feeling() == CustomerState::Angry; }, 200s);
      driver->Wait(later);
    };
  };
  // Moments in the life of one visit, each reached from a customer who has just arrived. The
  // delays pick out short phases of the animation, so they must be adjusted together with its
  // timing.
  const std::pair<const char*, Action> stages[] = {
      {"walking in", [] {}},
      {"bubble opening", [this] { driver->Wait(1.55s); }},
      {"waiting", [this] { driver->Wait(40s); }},
      {"reward taken", served(0.01s)},
      {"shelf sliding", served(0.2s)},
      {"toy in flight", served(0.55s)},
      {"paid", served(1.2s)},
      {"walking out", served(2.4s)},
      {"angry", givenUp(0.5s)},
      {"timed out", givenUp(1.7s)},
      {"stamping out", givenUp(3s)},
  };
  enum class Ending { Reject, Move, LeftAlone };
  // Every ending meets every stage, 3 times 11, and each pair gets a game of its own. The trace
  // names the pair when a check fails.
  for (const Ending ending : {Ending::Reject, Ending::Move, Ending::LeftAlone}) {
    for (const auto& [stage, reach] : stages) {
      const char* endings[] = {"reject", "move", "leave alone"};
      SCOPED_TRACE(fmt::format("{} while {}", endings[int(ending)], stage));
      // A clerk who can see a customer give up, and still serve the next one.
      constexpr int kStamina = 5;
      Driver& game = EnterShop(Store(
          R"("rejectOrderTicketCount": 1, "userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 5, 0]])"));
      AwaitArrival();
      ordered = false;
      reach();
      ASSERT_EQ(Figures(), 1u);
      // Must be read before the ending is applied, since the ending may remove the customer.
      const bool beingServed = Customer() && Customer()->IsServed();
      // What the customers that leave by themselves cost the clerk: one heart when served, two when angry.
      int tired = 0;
      if (ending == Ending::Reject) {
        // A customer already being served cannot be rejected: the ticket stays, the sale runs to
        // its end and costs one heart. Otherwise the ticket is spent, the figure goes at once and
        // the clerk loses nothing.
        The<Button>("order_reject").tapped.Emit();
        EXPECT_EQ(Record().rejectOrderTicketCount, beingServed ? 1 : 0);
        if (beingServed) game.WaitUntil([&] { return Figures() == 0; }, 10s);
        tired = beingServed ? 1 : 0;
      } else if (ending == Ending::Move) {
        // Going abroad and back clears the counter at any stage without costing the clerk a heart.
        // The floor is locked in the other country, which shows that the slots really did change
        // in between.
        MoveTo(2);
        game.Wait(0.1s);
        EXPECT_TRUE(Slots().GetSlot(0).IsLocked());
        MoveTo(1);
      } else {
        ASSERT_TRUE(game.WaitUntil([&] { return Figures() == 0; }, 200s));
        EXPECT_EQ(Record().badCustomer, ordered ? 0 : 1);
        tired = ordered ? 1 : 2;
      }
      EXPECT_EQ(Figures(), 0u);
      EXPECT_EQ(Stock(), Purse() == PriceOfToyOne() ? 4 : 5) << "a toy is either paid for or in stock";
      GoldAmount expected = Purse();
      // The next sale is added to whatever the interrupted visit left in the purse, which is
      // either nothing or one price.
      Gold::Add(expected, PriceOfToyOne()[0], 0);
      Serve();
      EXPECT_EQ(Purse(), expected);
      // One heart goes to the closing sale. After an angry customer that leaves 5 - 2 - 1 = 2,
      // after a served one 5 - 1 - 1 = 3.
      EXPECT_EQ(Clerk().stamina, kStamina - tired - 1);
      EXPECT_EQ(game.TextOf("stack_1/stock"), std::to_string(Stock()));
    }
  }
}

TEST_F(ShopFloorTest, ToysOnTheirWayGoBackToTheShelfWhenTheSceneEndsOrTheGameCloses) {
  for (const bool closing : {false, true}) {
    Driver& game = EnterShop(Store());
    OpenOrder();
    TakeReward();
    // The toy leaves the saved stock as soon as the reward is taken, before it is paid for. Ending
    // the game in that gap must therefore put it back, or the player would lose both toy and gold.
    ASSERT_EQ(Saved("showcaseToyCountList"), "[4]");
    if (closing) {
      // No time passes after closing, so the returned toy has to be saved before Close() is done.
      TheGame().world.Close();
    } else {
      TheGame().world.LoadScene(scenes::kHub);
      game.Wait(0.1s);
    }
    EXPECT_EQ(Saved("showcaseToyCountList"), "[5]");
  }
}

TEST_F(ShopFloorTest, TheViewGoesToTheServedFloorThoughSomeoneArrivedBehindThePopup) {
  Driver& game = EnterShop(Store(R"("openStoreSlotCount": 2, "avatarIdList": [1, 2],
      "userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 0], [2, 2, 0, 0, 0, 0, 0, 1, 1, 2, 1, 2, 0]])"));
  AwaitArrival(2);
  game.Tap("floor_tab_2");
  game.Wait(2s);
  game.Tap("order_complete");
  // Announces an arrival by hand while the popup covers the shop, so the clash with the served
  // floor does not depend on the arrival clock.
  The<StoreController>("arrivals").customerArrived.Emit();
  Tap("order_reward_take");
  game.Wait(1s);
  EXPECT_TRUE(game.Sees("stamina_2"));
  EXPECT_FALSE(game.Sees("stamina_1"));
}

TEST_F(ShopFloorTest, RejectingTakesATicketAndNeedsOne) {
  Driver& game = EnterShop(Store(R"("rejectOrderTicketCount": 1)"));
  OpenOrder();
  game.Tap("order_reject");
  // A rejected customer is gone at once and is not counted as a bad one. The only ticket is spent
  // now, so the second rejection fails and that customer stays.
  EXPECT_FALSE(Customer());
  EXPECT_EQ(Record().badCustomer, 0);
  EXPECT_EQ(TheGame().player.achievements.Count(Achievement::RejectOrder), 1);
  AwaitArrival();
  OpenOrder();
  game.Tap("order_reject");
  EXPECT_TRUE(SeesNotice(NoticeId::NoRejectTicket));
  EXPECT_TRUE(Customer());
}

TEST_F(ShopFloorTest, ABreakKeepsItsPaceThroughResetsAndRestarts) {
  Driver& game = EnterShop(Store(kTiredClerk));
  game.Tap("order_complete");
  EXPECT_TRUE(SeesNotice(NoticeId::NoStaffAtSlot));
  game.Tap("order_reject");
  game.Tap("order_reject");
  // The count moves in steps of ten, one about every ten seconds, so the first change seen is from
  // 45 to 35. The taps before it must not hold that step back.
  ASSERT_TRUE(game.WaitUntil([&] { return Clerk().breakTimeCount != 45; }, 11s));
  EXPECT_EQ(Clerk().breakTimeCount, 35);

  game.Restart();
  WalkToShop();
  EXPECT_EQ(The<Text>("break_time").text, "35:00");
  // Three steps of ten take 35 down to 5. The next step ends the break and fills the stamina to
  // its maximum.
  game.Wait(32s);
  EXPECT_EQ(The<Text>("break_time").text, "05:00");
  game.Wait(10s);
  EXPECT_EQ(Clerk().stamina, TheGame().player.staff.GetStaminaMax(Clerk()));
  Serve();
}

TEST_F(ShopFloorTest, AbroadTheFloorForgetsTheRestingClerkAndHiresItsOwn) {
  Driver& game = EnterShop(Store(R"("openStoreSlotCount": 6, "userLv": 70, "avatarIdList": [1, 2, 3, 4, 5],
      "userAvatarDataList": [[1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 45], [2, 2, 0, 0, 0, 0, 0, 1, 1, 2, 1, 2, 0],
                             [3, 3, 0, 0, 0, 0, 0, 1, 1, 3, 2, 2, 0], [4, 4, 0, 0, 0, 0, 0, 1, 1, 4, 3, 2, 0],
                             [5, 5, 0, 0, 0, 0, 0, 1, 1, 5, 4, 2, 0]])"));
  game.Tap("order_close");
  MoveTo(2);
  // Longer than one ten-second step, so a break that ran on abroad would show up as a count below
  // 45.
  game.Wait(12s);
  EXPECT_FALSE(game.Sees("break_1"));
  EXPECT_EQ(Clerk().breakTimeCount, 45);
  game.Tap("hire_1");
  game.Wait(0.3s);
  game.Tap("hire_confirm");
  Serve();
  EXPECT_EQ(TheGame().player.staff.GetAvatarPacket(2, 1)->stamina, 1);
}

TEST_F(ShopFloorTest, AnUnpaidClerkIsHiredAgainWithoutASecondCustomerAtTheCounter) {
  Driver& game = EnterShop(Store());
  // Lets a customer reach the counter first; that same figure must still be the only one after the
  // clerk has left and returned.
  game.Wait(50s);
  // The save holds no gold, so the wages cannot be paid and the clerk is gone once the day closes.
  TheGame().player.day.HirePayHourColsing();
  TheGame().player.day.CloseDay();
  EXPECT_FALSE(game.Sees("clerk_1"));
  game.Wait(3s);
  game.Tap("hire_1");
  game.Wait(5s);
  EXPECT_TRUE(game.Sees("clerk_1"));
  EXPECT_EQ(Saved("noPayAvatarID"), "[]");
  EXPECT_EQ(Record().userAvatarID.size(), 1u);
  EXPECT_EQ(Figures(), 1u);
}

TEST_F(ShopFloorTest, AClerkDressedDuringABreakComesBackInTheNewOutfit) {
  Driver& game = EnterShop(Store(kTiredClerk));
  DebugPlayerManager& player = TheGame().player;
  PomiIngameController& clerk = Slots().GetSlot(0).GetAvatar();
  const auto worn = [&](const char* layer) { return clerk.node.Find(layer)->Get<Image>()->sprite; };
  player.wardrobe.MakeCostumeSet(0, 30);
  // Clerk() is read-only, so the outfit is set on a copy and handed back through the staff.
  Packet::Avatar dressed = Clerk();
  dressed.clothWerar = 1;
  player.staff.SaveAvatarCostume(dressed);
  // Outlasts the break of 45. Afterwards the arm comes from the new costume while the face stays
  // that of the doll, so only the clothes were replaced.
  game.Wait(55s);
  EXPECT_TRUE(game.Sees("clerk_1"));
  EXPECT_EQ(worn("right_arm"), "doll/girl/30/arm");
  EXPECT_EQ(worn("face"), "doll/girl/1/face");
  EXPECT_GT(Clerk().stamina, 2);
  EXPECT_EQ(game.TextOf("stamina_1/stamina_text"), fmt::format("{0}/{0}", Clerk().stamina));
}

TEST_F(ShopFloorTest, AToyWishedForTwiceNeedsAndGetsBothPieces) {
  Driver& game = EnterShop(Store(R"("showcaseToyCountList": [2])"));
  DebugPlayerManager& player = TheGame().player;
  // The two wishes ask for 2 and 1 pieces of the same toy. Checked one by one, each would be met
  // by a stock of 2; together they need 3, so the shelf covers them only after one more is added.
  const WishList wishes{player.wishes.MakeWish(1, 2, 0), player.wishes.MakeWish(1, 1, 0)};
  EXPECT_FALSE(player.showcase.Covers(wishes));
  auto& showcase = The<ShowcaseManager>("hand_over");
  showcase.AddToy(1);
  EXPECT_TRUE(player.showcase.Covers(wishes));

  StoreSellSlot& slot = Slots().GetSlot(0);
  // The customer is built by hand because the ones who arrive on this floor wish for a single
  // piece. The slot must be set before the sale is handed over.
  auto& customer = slot.node.AddChild("guest").Add<StoreUICustomer>(TheGame().ui, player, 0, wishes);
  customer.SetData(slot, {});
  showcase.SellToy(customer);
  customer.SuccessShopping();
  game.Wait(4s);
  // Each wish pays for one piece.
  EXPECT_EQ(Purse(), Gold::Times(PriceOfToyOne(), 2));
  EXPECT_EQ(Record().feverPoint, 50);
}

TEST_F(ShopFloorTest, ThePanelTogglesByItsTabAndSlidesOutForAnArrival) {
  Driver& game = EnterShop(Store());
  const auto shownAfter = [&](const char* tab) {
    game.Tap(tab);
    game.Wait(0.6s);
    return game.Sees("order_panel");
  };
  // The panel is open at the start, so the first tap on its own tab hides it. The tab of another
  // floor changes the floor but keeps the panel open.
  EXPECT_FALSE(shownAfter("floor_tab_1"));
  EXPECT_TRUE(shownAfter("floor_tab_1"));
  EXPECT_TRUE(shownAfter("floor_tab_3"));
  EXPECT_TRUE(game.CanTap("floor_up"));
  AwaitArrival();
  game.Wait(0.6s);
  EXPECT_FALSE(game.Sees("order_panel"));
}

TEST_F(ShopFloorTest, AFullShelfCanBeBrowsedAndShowsWhatArrives) {
  Driver& game = EnterShop(Store());
  auto& showcase = The<ShowcaseManager>("hand_over");
  int last = 0;
  // One of every toy in the table goes on the shelf. The view follows the newest one, so the last
  // stack is visible and the first has scrolled away.
  for (const DtToy& toy : TheGame().tables.dicToy) showcase.AddToy(last = toy.Id);
  game.Wait(0.5s);
  EXPECT_TRUE(game.Sees(fmt::format("stack_{}", last)));
  EXPECT_FALSE(game.Sees("stack_1"));
  Serve();
  // Pages back until the button stops responding, with a cap so that the loop ends in any case.
  // Toy 1 had 5 pieces, gained one and sold one, which leaves 5.
  for (int page = 0; page < 20 && game.CanTap("showcase_left"); ++page) {
    game.Tap("showcase_left");
    game.Wait(0.3s);
  }
  EXPECT_EQ(game.TextOf("stack_1/stock"), "5");
}

TEST_F(ShopFloorTest, AFeverLastsThirtySecondsAndLosesThePointsOfASecond) {
  Driver& game = EnterShop(R"({"tutorialStep": 15, "feverPoint": 99.5})");
  const std::string calmMusic = game.audio.music;
  EXPECT_EQ(game.TextOf("fever_percent"), "99.5%");
  // Half a point completes the hundred. The fever starts and the stored points drop to 0, while
  // the label shows 100% for as long as it lasts.
  TheGame().player.wallet.AddFever(0.5f);
  game.Wait(0.5s);
  EXPECT_TRUE(game.Sees("fever_line"));
  EXPECT_NE(game.audio.music, calmMusic);
  EXPECT_EQ(Record().feverPoint, 0);
  game.Wait(2s);
  EXPECT_FALSE(game.Sees("fever_line"));
  EXPECT_EQ(Record().researchToyList.size(), 2u);
  EXPECT_EQ(game.TextOf("fever_percent"), "100%");

  // Points earned during a fever are lost: when it ends the label shows 0%. The checks fall at
  // 29.5 and 30.5 seconds, either side of the end, and the clock text goes from 10 straight to 00.
  TheGame().player.wallet.AddFever(100);
  game.Wait(27s);
  EXPECT_EQ(game.TextOf("fever_time_text"), "10");
  game.Wait(1s);
  EXPECT_EQ(game.TextOf("fever_time_text"), "00");
  EXPECT_EQ(game.TextOf("fever_percent"), "0%");
  EXPECT_EQ(game.audio.music, calmMusic);
}

}  // namespace
}  // namespace quillmart
