#pragma once

#include "store/orders/order_popup_view.h"
#include "store/orders/order_reward_popup.h"

namespace quillmart {

/// The panel in which the player completes or rejects orders, and the tabs that slide it over the floors.
/// Its node is as large as the canvas.
class OrderPopup : public Component {
 public:
  OrderPopup(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress,
             StoreSellSlotManager& slots, OrderRewardPopup& orderRewardPopup);

  /// Selects the first floor and slides out, as on every arrival.
  void Init();
  /// Slides in on another floor; on the selected one, slides in or out.
  void SelectSlot(int index);
  /// Redraws from the floors and the stock.
  void Reload();
  void SlideHide();
  /// While the panel is out, the marked tab is that of the floor in the window.
  void SetFloorInView(int index);

  /// The tutorial's pointer, which leads from the first floor's tab to the complete button.
  void OnOrderTutorial() { SetTutorial(true); }
  void OffOrderTutorial() { SetTutorial(false); }

  /// The view should scroll to the floor with this index.
  Signal<int> floorWanted;

 private:
  void Start() override;
  void Slide(bool show);
  void OrderComplete();
  void Reject();
  void SetRejectTicketText();
  bool IsSelectedOrderServed() const;
  void SetTutorial(bool value);
  void RefreshTabs();
  void PlacePointers();
  StoreSellSlot& SelectedSlot() const { return slots.GetSlot(selectSlotIndex); }

  Ui& ui;
  DebugPlayerManager& player;
  ProgressLink& progress;
  StoreSellSlotManager& slots;
  OrderRewardPopup& orderRewardPopup;
  OrderPopupView view;
  int selectSlotIndex = 0;
  int completedIndex = 0;  ///< The reward popup's floor. An arrival behind it changes the selection.
  int floorInView = 0;
  bool showFlag = false;
  bool tutorial = false;
};

}  // namespace quillmart
