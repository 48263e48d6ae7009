#pragma once

#include <deque>

#include "store/customers/store_ui_customer.h"
#include "store/showcase/showcase_shelf.h"
#include "store/showcase/showcase_slot.h"

namespace quillmart {

/// The toys for sale, one stack for each, and their hand-over to served customers. Toys in flight are
/// children of its node.
class ShowcaseManager : public Component {
 public:
  ShowcaseManager(Node& node, Ui& ui, DebugPlayerManager& player, ShowcaseShelf& shelf);

  /// Adds a stack for every toy in the record, whatever the shelf holds already.
  void Init();
  /// Books one piece, and puts it on the shelf.
  void AddToy(int toyID);
  /// Flies the wished toys to a customer whose order has been taken from the stock, after those before.
  void SellToy(StoreUICustomer& customer) { customerList.emplace_back(customer); }
  ShowcaseSlot* FindSlot(int id) const;

  Signal<> toyAdded;

 private:
  ShowcaseSlot& MakeSlot(int toyID);
  void PlusSlot(int toyID);
  Routine HandOver();
  Routine Serve(Handle<StoreUICustomer> customer);
  Routine SendToy(ShowcaseSlot* stack, Handle<BubbleHintSlot> target, int pieces);
  void FlyPiece(const ShowcaseSlot& stack, Handle<BubbleHintSlot> target);

  Ui& ui;
  DebugPlayerManager& player;
  ShowcaseShelf& shelf;
  std::vector<ShowcaseSlot*> showcaseSlotList;
  std::deque<Handle<StoreUICustomer>> customerList;
};

}  // namespace quillmart
