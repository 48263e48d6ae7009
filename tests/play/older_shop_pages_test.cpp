/*
 * Opens single practice pages from the developer scene and plays the order box, two kinds of
 * customer queue and a showcase box on them. The box tests act on a practice player whose data
 * lives on the page, so payments must show up there and not in the real record. The queue tests
 * send customers off and then compare places with genCount, the number that tells in which order a
 * customer was made.
 */
#include "store/older_layouts/store_customer_controller.h"
#include "store/older_layouts/store_customer_manager.h"
#include "store/order_box/toy_box.h"
#include "store/slots/store_sell_slot.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

class ShopPagesTest : public PlayTest {
 protected:
  Driver& Open(const std::string& page) {
    Driver& game = Start(scenes::kDeveloper);
    game.Wait(0.5s);
    // The page's button is scrolled to before the tap, as the list can be longer than the screen.
    game.ScrollTo(page);
    game.Tap(page);
    game.Wait(0.1s);
    return game;
  }
  Node* Find(const char* name) { return TheGame().world.stage.Find(name); }
  PlayerData& Practice() { return Find("page")->Get<DebugPlayerManager>()->data; }
};

class OrderBoxTest : public ShopPagesTest {
 protected:
  /// A customer waits with an open box, and the wished toys lie on the board.
  Driver& Prepare() {
    Driver& game = Open("order_box_page");
    game.Wait(3s);
    game.Tap("make_toys");
    game.Tap("serve_3");
    game.Wait(1.2s);
    // Counted before the first drag, while the wished toys are still on the board.
    pieces = Practice().researchToyList.size();
    return game;
  }
  // A customer must be waiting in the slot, for the result is dereferenced at once.
  StoreUICustomer& Customer() { return *Find("sell_slot")->Get<StoreSellSlot>()->GetCustomer(); }

  size_t pieces = 0;
};

TEST_F(OrderBoxTest, AFilledBoxGoesToItsCustomerWhoPaysThePracticePlayer) {
  Driver& game = Prepare();
  for (size_t slot = 0; slot < pieces; ++slot) {
    EXPECT_FALSE(Customer().Timer().IsLocked());
    // With three pieces the count reads 3, 2, 1 before the drops. The timer locks only after the
    // last one, so a filled box can't run out of time on its way.
    EXPECT_EQ(game.TextOf("missing_count"), std::to_string(pieces - slot));
    game.Drag(fmt::format("slot_{}", slot), "toy_box");
  }
  EXPECT_TRUE(Customer().Timer().IsLocked());
  game.Wait(2s);
  EXPECT_EQ(Practice().feverPoint, 0);
  game.Wait(1s);
  EXPECT_EQ(Practice().feverPoint, 50);
  EXPECT_TRUE(Practice().researchToyList.empty());
  EXPECT_FALSE(Find("toy_box"));
  // The real player must gain nothing from a practice customer.
  EXPECT_EQ(Record().feverPoint, 0);
}

TEST_F(OrderBoxTest, AResetOrATimeOutHandsTheKeptToysBack) {
  Driver& game = Prepare();
  game.Drag("slot_0", "toy_box");
  game.Wait(1s);
  EXPECT_FALSE(game.Sees("slot_0/toy"));
  // Long enough for the customer's patience to run out, which counts as a bad customer and returns
  // the toy.
  game.Wait(130s);
  EXPECT_EQ(Practice().badCustomer, 1);
  EXPECT_TRUE(game.Sees("slot_0/toy"));

  // The toy is still on its way in.
  game.Tap("developer_back");
  Prepare().Drag("slot_0", "toy_box");
  driver->Tap("reset_floor");
  driver->Wait(1s);
  EXPECT_TRUE(driver->CanTap("slot_0/toy"));
  EXPECT_EQ(Practice().researchToyList.size(), pieces);
}

TEST_F(OrderBoxTest, ABoxThatIsSwitchedOffTakesNothing) {
  Driver& game = Prepare();
  game.Tap("ignore_toys");
  game.Drag("slot_0", "toy_box");
  EXPECT_EQ(game.TextOf("missing_count"), std::to_string(pieces));
}

TEST_F(OrderBoxTest, ACustomerServedFromTheBuildingPaysEveryPieceOnce) {
  Driver& game = Open("order_box_page");
  game.Wait(3s);
  // The price is added up before the stock arrives, because the served customer and the wish list
  // may be gone afterwards.
  GoldAmount price{0};
  for (const auto& wish : Customer().GetWishList())
    Gold::Add(price, wish.price * wish.toyCount, wish.priceUnit);
  game.Tap("stock_building");
  game.Wait(3s);
  // Equality also catches a piece that is paid twice.
  EXPECT_EQ(Practice().goldList, price);
  EXPECT_EQ(Practice().goodCustomer, 1);
}

TEST_F(ShopPagesTest, TheWalkingQueueHoldsTwoToALineAndWorksOffItsBacklog) {
  Driver& game = Open("walking_queue_page");
  auto& queue = *Find("queue")->Get<StoreCustomerController>();
  game.Wait(14.5s);
  EXPECT_EQ(queue.WaitingCount(), 1);
  EXPECT_EQ(queue.GetBuyCustomer(0)->genCount, 0);
  game.Tap("send_off_1");
  // The next customer takes the front at once, while the node of the first lives on until it has
  // walked off.
  EXPECT_EQ(queue.GetBuyCustomer(0)->genCount, 1);
  game.Wait(3s);
  EXPECT_FALSE(Find("queue_customer_0"));
  EXPECT_TRUE(Find("queue_customer_2"));
  EXPECT_EQ(queue.WaitingCount(), 0);

  game.Tap("add_clerk");
  game.Wait(6s);
  EXPECT_EQ(Find("post_clerk_2")->position, Vec2(0, 525));
  EXPECT_FALSE(Find("post_clerk_3")->IsActive());
  EXPECT_TRUE(queue.GetBuyCustomer(1));
}

TEST_F(ShopPagesTest, TheSixPlaceLineFillsItsCountersFirstAndMovesUp) {
  Driver& game = Open("six_place_line_page");
  auto& line = *Find("queue")->Get<StoreCustomerManager>();
  game.Tap("add_clerk");
  for (int call = 0; call < 5; ++call) game.Tap("call_customer");
  // Customer 1 goes to place 2, the second counter, and customer 2 lines up behind customer 0 at
  // place 1. The fifth call finds these four places taken and waits.
  const int expected[] = {0, 2, 1, 3};
  for (int place = 0; place < 4; ++place) EXPECT_EQ(line.GetCustomer(place)->genCount, expected[place]);
  EXPECT_EQ(line.WaitingCount(), 1);

  // Before anyone has arrived, and twice.
  game.Tap("send_off_1");
  game.Tap("send_off_1");
  game.Wait(3s);
  EXPECT_FALSE(Find("queue_customer_0"));
  // Customer 2 moves up once although the button was tapped twice; a second departure would have
  // removed it as well.
  EXPECT_EQ(line.GetCustomer(0)->genCount, 2);
  EXPECT_EQ(line.GetCustomer(0)->node.position, line.Place(0).node.position);
  EXPECT_EQ(line.Place(1).GetState(), CustomerWaitingPosition::State::Empty);
}

TEST_F(ShopPagesTest, TheShowcaseBoxFillsInTwoSeconds) {
  Driver& game = Open("shop_props_page");
  // Open has already waited 0.1 seconds, so the checks fall at 1.8 and 2.2 seconds, on both sides
  // of the two.
  game.Wait(1.7s);
  EXPECT_TRUE(Find("showcase_box"));
  game.Wait(0.4s);
  EXPECT_FALSE(Find("showcase_box"));
}

}  // namespace
}  // namespace quillmart
