#pragma once

#include "player/record/wish.h"
#include "shell/ui/widgets.h"
#include "store/customers/customer_figure.h"
#include "store/customers/waiting_timer.h"

namespace quillmart {

/// One wished toy in a customer's bubble, with the pieces received so far.
class BubbleHintSlot : public Component {
 public:
  BubbleHintSlot(Node& node, Ui& ui, const StoreCustomerWishList& wish);

  /// A piece has flown in. It counts a moment later.
  void ToyAin();
  int GetCount() const { return count; }
  /// Where on the canvas a piece should fly to.
  Vec2 Target() const { return smallSlotImage.WorldPosition(); }

 private:
  void ShowCount();

  const int wanted;
  int count = 0;
  Node& smallSlotImage;
  Text& amountText;
  Node& checkImage;
};

/// What a customer wishes for, how they feel and how long they will wait.
class StoreUICustomerBubble : public Component {
 public:
  /// Sizes its node for the wishes. It stays out of sight until shown.
  StoreUICustomerBubble(Node& node, Ui& ui, const WishList& wishList);

  void Show();
  void Hide();
  /// From the moment it has fully opened.
  bool IsOpen() const { return open; }
  void SetFeeling(CustomerState feeling) { feelingImage.sprite = MoodIcon(feeling); }

  /// The slot of the wish at that place in the list. A toy may be wished for twice, so its id would not do.
  BubbleHintSlot& GetToyBubbleSlot(size_t wishIndex) const { return *bubbleHintSlotList.at(wishIndex); }
  int TotalSlotToyCount() const;
  bool CheckEndShopping() const { return TotalSlotToyCount() >= wishListTotalCount; }

  WaitingTimer& waitingTimer;

 private:
  Image& feelingImage;
  std::vector<BubbleHintSlot*> bubbleHintSlotList;
  int wishListTotalCount = 0;
  bool open = false;
};

}  // namespace quillmart
