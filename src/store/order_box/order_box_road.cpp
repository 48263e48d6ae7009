// The second way to serve a customer, by a box at the counter: the sell slot's and the customer's share.

#include "engine/motion/tween.h"
#include "store/order_box/move_toy_collector.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {

void StoreSellSlot::GenToyBox() {
  // The old box has to go first, because the handle to it is overwritten on the next line.
  DiscardToyBox();
  toyBox = node.AddChild("toy_box", view.toyboxGenPosition, {240, 240}).Add<ShopGame::ToyBox>();
  toyBox->node.Add<MoveToyCollector>(*toyBox);
  tween::MoveX(toyBox->node, view.toyboxWaitX, 1s).Eased(Ease::OutQuad);
  toyBox->SetWishList(customer->GetWishList());
  toyBox->SetCustomer(*customer);
  if (view.pomiObj.node.IsActive()) view.pomiObj.SetLook(customer->GetWishList().front());
  toyBoxMade.Emit(*toyBox);
  changed.Emit();
}

void StoreSellSlot::DiscardToyBox() {
  if (!toyBox) return;
  // The kept toys are dealt with while the box still exists.
  toyBox->RetunKeepToy();
  toyBox->node.Destroy();
}

void StoreUICustomer::GenToyBox() {
  storeSellSlot->GenToyBox();
  // Payment is put off through After, so it is not taken inside this call.
  After(0s, [this] { Pay(); });
}

void StoreUICustomer::Pay() {
  if (!TakesOrder()) return;
  // Stock is checked before anything is booked, so a refused order costs neither gold nor toys,
  // and hasPaid stays as it was.
  if (!player.countries.ToyBuildingStorageAmountCheck(storeCustomerWishList)) {
    NotEnoughToy();
    expression = CustomerExpression::Upset;
    return;
  }
  player.wallet.ToyApplyGold(storeCustomerWishList);
  player.countries.MinusToyCountByWishList(storeCustomerWishList);
  storeSellSlot->PayDisplayStoreBoard(TotalPrice(storeCustomerWishList));
  hasPaid = true;
  Lock();
  expression = CustomerExpression::Served;
  After(0.01s, [this] { TakeLeave(); });
}

void StoreUICustomer::StartDeliveryProduct(int reservationCount) {
  Lock();
  StartRoutine(ReceiveReserved(reservationCount));
}

Routine StoreUICustomer::ReceiveReserved(int reservationCount) {
  // Each reserved item adds one wait of 0.01s, so 3 items take three waits; a count of zero or
  // less goes straight on.
  for (; reservationCount > 0; --reservationCount) co_await Wait(0.01s);
  expression = CustomerExpression::Served;
  // The slot may have no box, in which case shopping ends without any boxing.
  if (ShopGame::ToyBox* box = storeSellSlot->GetToyBox()) box->StartBoxing();
  EndShopping();
}

void StoreUICustomer::UserControllShopping() {
  // A customer already on the way out is left alone, so the display is not switched off a second
  // time for them.
  if (leaving) return;
  Lock();
  expression = CustomerExpression::Served;
  storeSellSlot->GetRewardDisplay().OffDisplay();
  TakeLeave();
}

}  // namespace quillmart
