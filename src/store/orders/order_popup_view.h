/*
 * Carries the panel's widgets and its two slide positions from the builder to OrderPopup; the
 * references and pointers must not be used after their nodes are gone.
 */
#pragma once

#include "store/orders/order_floor_button.h"
#include "store/orders/order_popup_detail_info.h"
#include "store/slots/store_sell_slot_manager.h"

namespace quillmart {

struct OrderPopupView {
  Node& panel;
  float showPosition;
  float hidePosition;
  // Both lists are indexed by floor from 0, like the slots.
  std::vector<OrderFloorSlot*> orderFloorList;
  std::vector<OrderFloorButton*> orderFloorButtonList;
  OrderPopupDetailInfo& orderPopupDetailInfo;
  Button& completeButton;
  Button& rejectButton;
  Button& closeButton;
  Text& rejectTicketCountText;
  Node& tabPointer;
  Node& completePointer;
};

OrderPopupView BuildOrderPopupView(Node& screen, Ui& ui, const ShowcaseStock& stock,
                                   const StoreSellSlotManager& slots);

}  // namespace quillmart
