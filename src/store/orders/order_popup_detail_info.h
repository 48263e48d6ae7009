#pragma once

#include "store/slots/store_sell_slot.h"

namespace quillmart {

/// The order of the selected floor: who asks, what it pays, each toy's stock against the wanted count, and
/// the time left.
class OrderPopupDetailInfo : public Component {
 public:
  OrderPopupDetailInfo(Node& node, Ui& ui, const ShowcaseStock& stock);

  void SetInfo(const StoreSellSlot& sellSlot);

 private:
  void ShowCustomerDetailInfo(const StoreUICustomer& customer);
  void AddOrderItemSlot(const StoreCustomerWishList& wish, int index, int count);

  Ui& ui;
  const ShowcaseStock& stock;
  Text& title;
  Node& vacancy;
  Image& vacancyImage;
  Text& vacancyText;
  Node& order;
  Image& customerThumbnail;
  Text& timeText;
  RewardTexts reward;
  Node& orderItemSlotList;
  Text& stockHint;
  Connection timeUpdates;
};

}  // namespace quillmart
