/*
 * Runs one shop floor through an order: a customer comes, a box is brought, toys from the board go
 * into it, and the floor takes its breaks. The page mostly answers the slot's signals, calling
 * back into the slot at once or after a delay, while its buttons push the order along by hand.
 * WaitingCustomer and OpenBox are the gates for the order steps: they return null unless a
 * customer is ready to be served, and their callers then do nothing. Slot and board share one
 * ProgressLink.
 */
#include "engine/scene/trigger.h"
#include "research/board/research_toy_position_manager.h"
#include "scenes/developer/pages.h"
#include "scenes/developer/practice_player.h"
#include "store/order_box/move_toy_collector.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {
namespace {

constexpr int kFloor = 3;

/// Opens and staffs the floors up to this page's, and knows three toys.
DebugPlayerManager& AddShopkeeper(Node& page, Game& game) {
  DebugPlayerManager& player = AddPracticePlayer(page, game);
  player.data.orderClearCount = 1;
  player.data.openStoreSlotCount = kFloor;
  player.data.researchSlotCount = 10;
  for (int floor = 1; floor <= kFloor; ++floor) {
    player.staff.AddAvatar(0, floor);
    player.collection.ToyTownRewardToyCreateResult(floor);
  }
  return player;
}

/// One floor whose customers are served by box, over a board to fill the box from.
class OrderBoxPage : public Component {
 public:
  OrderBoxPage(Node& node, Ui& ui, DebugPlayerManager& player)
      : Component(node),
        ui(ui),
        player(player),
        slot(node.AddChild("sell_slot", {0, 695}, StoreSellSlot::kSize)
                 .Add<StoreSellSlot>(ui, player, progress, kFloor)),
        board(AddBoard()) {
    slot.node.clips = true;
    slot.customerWanted.Connect(*this, [this] {
      // Stopping the earlier job first leaves at most one arrival pending when the signal comes
      // again within half a second.
      nextCustomer.Stop();
      nextCustomer = After(0.5s, [this] { slot.GenCustomer(); });
    });
    // A reset during a break drops the pending EndBreakTime, which would otherwise reach the floor
    // after it has started over.
    slot.wasReset.Connect(*this, [this] { rest.Stop(); });
    slot.breakBegan.Connect(*this, [this] {
      slot.ReadyBreakTime();
      rest = After(3s, [this] { slot.EndBreakTime(); });
    });
    slot.orderWanted.Connect(*this, [this] { BringBox(); });
    slot.toyBoxMade.Connect(*this, [this](ShopGame::ToyBox& box) {
      // The board is told to remove the toys at delivery, not when a toy goes into the box.
      box.toysDelivered.Connect(board, [this](const ShopGame::ToyBox::Toys& toys) { board.RemoveToy(toys); });
    });
    board.claimDrop = [this](StoreResearchToy& toy) {
      // The drop is claimed only if the toy's own check passes and a box is open, and the box has
      // been given the toy by the time true is returned.
      if (!toy.CheckInBox() || !OpenBox()) return false;
      OpenBox()->KeepToy(toy);
      return true;
    };
    AddControls();
  }

 private:
  ResearchToyPositionManager& AddBoard() {
    AddImage(node, "wallpaper", "shop/wallpaper", {0, -730}, {1440, 1100});
    AddBox(node, "desk", {0, 90}, {1460, 560}, {theme::kPeach, 0, theme::kInk, 6});
    Node& place = node.AddChild("research_board", {0, -730});
    return place.Add<ResearchToyPositionManager>(node.AddChild("carried", {0, 0}, kCanvasSize), ui, player,
                                                 progress);
  }

  void AddControls() {
    AddLabel(ui, node, "help", TextId{107001}, {0, 300}, {1340, 110}, theme::kNote.Colored(theme::kInk));
    const auto add = [this](const char* name, TextId label, const theme::Tone& tone, Vec2 at, Action action) {
      AddButton(ui, node, name, at, {430, 150}, {tone, label}).tapped.Connect(*this, std::move(action));
    };
    add("make_toys", TextId{107002}, theme::kCoral, {-455, 150}, [this] { MakeWishedToys(); });
    add("stock_building", TextId{107003}, theme::kMint, {0, 150}, [this] { StockBuilding(); });
    add("reset_floor", TextId{107004}, theme::kSky, {455, 150}, [this] { slot.MoveCountry(); });
    add("throw_box", TextId{107005}, theme::kSun, {-455, -40}, [this] {
      if (OpenBox()) OpenBox()->Move({-100, 320}, {300, 320}, {320, -80});
    });
    add("hand_over", TextId{107006}, theme::kLilac, {0, -40}, [this] { HandOver(); });

    Trigger& veil = slot.node.Add<Trigger>(MoveToyCollector::kOffTag);
    veil.enabled = false;
    AddCheckBox(ui, node, "ignore_toys", TextId{107007}, {465, -40}, {410, 144})
        .changed.Connect(veil, [&veil](bool on) { veil.enabled = on; });
    // Comes last, so that it lies over the buttons and labels added above.
    board.front.BringToFront();
  }

  StoreUICustomer* WaitingCustomer() const {
    StoreUICustomer* customer = slot.GetCustomer();
    // All three have to hold: someone is there, takes orders, and has the hint bubble open.
    return customer && customer->TakesOrder() && customer->bubbleHint.IsOpen() ? customer : nullptr;
  }

  ShopGame::ToyBox* OpenBox() const { return WaitingCustomer() ? slot.GetToyBox() : nullptr; }

  void BringBox() {
    // A request is ignored while a box is already out.
    if (!WaitingCustomer() || slot.GetToyBox()) return;
    slot.GetAvatar().ShowBubble(WaitingCustomer()->GetWishList().front());
    WaitingCustomer()->GenToyBox();
  }

  void MakeWishedToys() {
    if (!WaitingCustomer()) return;
    for (const StoreCustomerWishList& wish : WaitingCustomer()->GetWishList()) {
      for (int piece = 0; piece < wish.toyCount; ++piece) {
        // Gives up at the first toy that the board refuses, leaving those already made.
        if (!board.TouchCreateInstanceResearch(wish.toyID)) return;
      }
    }
  }

  /// With the toys in the building's stock, the customer pays as soon as a box is brought.
  void StockBuilding() {
    if (!WaitingCustomer()) return;
    for (const StoreCustomerWishList& wish : WaitingCustomer()->GetWishList()) {
      player.countries.AddBuildingStorageAmount(0, {wish.toyID, wish.toyCount});
    }
    slot.GetAvatar().ShowBubble(WaitingCustomer()->GetWishList().front());
    WaitingCustomer()->GenToyBox();
  }

  void HandOver() {
    StoreUICustomer* customer = WaitingCustomer();
    if (!customer) return;
    int pieces = 0;
    for (size_t i = 0; i < customer->GetWishList().size(); ++i) {
      // One ToyAin for each piece, with the total running on across the wishes: wishes for 2 and 3
      // toys make two calls on slot 0, three on slot 1, and then StartDeliveryProduct(5).
      for (int n = 0; n < customer->GetWishList()[i].toyCount; ++n, ++pieces)
        customer->bubbleHint.GetToyBubbleSlot(i).ToyAin();
    }
    customer->StartDeliveryProduct(pieces);
  }

  Ui& ui;
  DebugPlayerManager& player;
  // Declared before slot and board, whose initialisers use it; members are built in this order.
  ProgressLink progress;
  StoreSellSlot& slot;
  ResearchToyPositionManager& board;
  Job nextCustomer;
  Job rest;
};

}  // namespace

void BuildOrderBoxPage(Node& page, Game& game) { page.Add<OrderBoxPage>(game.ui, AddShopkeeper(page, game)); }

}  // namespace quillmart
