/*
 * Keeps one selected floor and a panel that is shown or hidden, and draws the tabs, rows, details
 * and pointers from them. Taps and slot signals lead to SelectSlot or Slide, and Slide ends in
 * Reload, so a new selection or a slide is followed by a redraw. Completing an order goes through
 * OrderRewardPopup: OrderComplete opens it, and its rewardTaken signal hides the panel and asks
 * for the floor that was paid.
 */
#include "store/orders/order_popup.h"

#include "engine/motion/tween.h"
#include "shell/ui/effects.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr int kOrderTutorialStep = 7;
constexpr int kFirstSaleDialogue = 13;

}  // namespace

OrderPopup::OrderPopup(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress,
                       StoreSellSlotManager& slots, OrderRewardPopup& orderRewardPopup)
    : Component(node),
      ui(ui),
      player(player),
      progress(progress),
      slots(slots),
      orderRewardPopup(orderRewardPopup),
      view(BuildOrderPopupView(node, ui, player.showcase, slots)) {
  for (int index = 0; index < kFloorsPerBuilding; ++index) {
    view.orderFloorButtonList[index]->tapped.Connect(*this, [this, index] {
      SelectSlot(index);
      floorWanted.Emit(index);
    });
    // Unlike a tab, a row leaves the scroll position alone.
    view.orderFloorList[index]->tapped.Connect(*this, [this, index] { SelectSlot(index); });
    slots.GetSlot(index).orderWanted.Connect(*this, [this, index] {
      // SelectSlot on the floor already shown would hide the panel, so that case is left out.
      if (!showFlag || index != selectSlotIndex) SelectSlot(index);
    });
    slots.GetSlot(index).changed.Connect(*this, [this] { Reload(); });
  }
  view.completeButton.tapped.Connect(*this, [this] { OrderComplete(); });
  view.rejectButton.tapped.Connect(*this, [this] { Reject(); });
  view.closeButton.tapped.Connect(*this, [this] { SlideHide(); });
  // Out of the way, so that the hand-over can be seen.
  orderRewardPopup.rewardTaken.Connect(*this, [this] {
    SlideHide();
    floorWanted.Emit(completedIndex);
  });
  player.wallet.rejectTicketsChanged.Connect(*this, [this] { SetRejectTicketText(); });
  SetRejectTicketText();
}

void OrderPopup::Start() {
  // Before the first clerk it would only hide the floor that a new player has to open.
  Slide(player.staff.Count() > 0);
}

void OrderPopup::Init() {
  selectSlotIndex = 0;
  Slide(false);
}

void OrderPopup::SelectSlot(int index) {
  // Another floor shows the panel or keeps it shown; the same floor toggles it. With index 2
  // shown, picking 2 hides the panel, while picking 4 keeps it and redraws.
  const bool same = std::exchange(selectSlotIndex, index) == index;
  Slide(!same || !showFlag);
  if (!same) Pop(view.orderFloorButtonList[index]->node);
}

void OrderPopup::SlideHide() {
  if (showFlag) Slide(false);
}

void OrderPopup::SetFloorInView(int index) {
  floorInView = index;
  RefreshTabs();
}

void OrderPopup::RefreshTabs() {
  const int marked = showFlag ? selectSlotIndex : floorInView;
  for (int i = 0; i < kFloorsPerBuilding; ++i) view.orderFloorButtonList[i]->ReDisplay(i == marked);
}

void OrderPopup::Slide(bool show) {
  showFlag = show;
  // On its way out it may already stand for another floor than the one it shows.
  view.panel.interactable = show;
  // Switched on before it slides in, but switched off at the end of the way out, so that it can be
  // seen moving both ways.
  if (show) view.panel.SetActive(true);
  // Ends a slide that is still running, so that two do not pull the panel in opposite directions.
  tween::StopAll(view.panel);
  tween::MoveX(view.panel, show ? view.showPosition : view.hidePosition, 0.5s)
      .Eased(Ease::OutQuad)
      .Then([this] { view.panel.SetActive(showFlag); });
  Reload();
}

void OrderPopup::Reload() {
  RefreshTabs();
  PlacePointers();
  // Tabs and pointers hang on the screen and are refreshed even while the panel is hidden. Its
  // contents can wait, because showing it calls Reload again.
  if (!showFlag) return;
  for (int index = 0; index < kFloorsPerBuilding; ++index)
    view.orderFloorList[index]->UpdateSlot(index == selectSlotIndex);
  view.orderPopupDetailInfo.SetInfo(SelectedSlot());
  // Grey buttons still answer, to say what is missing.
  const StoreUICustomer* customer = SelectedSlot().GetCustomer();
  view.completeButton.node.greyed = !customer || !customer->TakesOrder() ||
                                    !SelectedSlot().GetAvatar().node.IsActive() ||
                                    !player.showcase.Covers(customer->GetWishList());
  SetRejectTicketText();
}

void OrderPopup::OrderComplete() {
  // The order of the checks decides the notice: a missing clerk is reported before short stock.
  // With no customer, or an order that is not open, nothing is said.
  if (!SelectedSlot().IsWorkingAvatar()) return ui.notices.ShowNoticePopup(NoticeId::NoStaffAtSlot);
  StoreUICustomer* customer = SelectedSlot().GetCustomer();
  if (!customer || !customer->TakesOrder()) return;
  if (!player.showcase.Covers(customer->GetWishList()))
    return ui.notices.ShowNoticePopup(NoticeId::ShowcaseShort);

  // Closing the reward popup leaves the order open, so this can be reached again for the same
  // customer. The result keeps the tutorial, achievement and quest from counting the order twice.
  const bool firstTime = customer->CountOrder();
  if (firstTime) {
    progress.TutorialIndex(kOrderTutorialStep);
    progress.ShowTutorialDialLogueId(kFirstSaleDialogue, kOrderTutorialStep + 1);
    player.achievements.AddOrderCount();
  }
  completedIndex = selectSlotIndex;
  orderRewardPopup.CustomShow(*customer);
  if (firstTime) progress.QuestCounting(QuestCountId::OrderComplete);
}

void OrderPopup::Reject() {
  // Both checks come before any change, so without a ticket, or with an order already served,
  // nothing is spent or counted.
  if (player.data.rejectOrderTicketCount <= 0) return ui.notices.ShowNoticePopup(NoticeId::NoRejectTicket);
  if (IsSelectedOrderServed()) return;
  SelectedSlot().MoveCountry();
  player.achievements.AchievementCountUp(Achievement::RejectOrder);
  player.wallet.UseRejectTicket();
}

void OrderPopup::SetRejectTicketText() {
  view.rejectTicketCountText.text = std::to_string(player.data.rejectOrderTicketCount);
  // Depends on the selected floor as well as on the tickets, which is why Reload calls this too.
  view.rejectButton.node.greyed = player.data.rejectOrderTicketCount <= 0 || IsSelectedOrderServed();
}

bool OrderPopup::IsSelectedOrderServed() const {
  const StoreUICustomer* customer = SelectedSlot().GetCustomer();
  // A floor without a customer counts as not served.
  return customer && customer->IsServed();
}

void OrderPopup::SetTutorial(bool value) {
  tutorial = value;
  PlacePointers();
}

void OrderPopup::PlacePointers() {
  // The tutorial concerns the first floor, so the customer comes from slot 0 and not from the
  // selection. At most one pointer shows: the tab's while the panel is hidden or on another floor,
  // then the button's.
  const StoreUICustomer* customer = slots.GetSlot(0).GetCustomer();
  const bool due = tutorial && customer && customer->TakesOrder();
  const bool atOrder = showFlag && selectSlotIndex == 0;
  view.tabPointer.SetActive(due && !atOrder);
  view.completePointer.SetActive(due && atOrder);
}

}  // namespace quillmart
