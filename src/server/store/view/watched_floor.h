#pragma once

#include <deque>

#include "server/store/model/floor_watcher.h"
#include "server/store/view/ui_counter.h"
#include "server/store/view/ui_customer.h"
#include "server/store/view/ui_showcase.h"
#include "shell/ui/doll.h"
#include "store/order_box/toy_box.h"

namespace quillmart {

class VirtualFloor;

/// The room that shows one floor of the server's store. It follows the model and never changes it.
class WatchedFloor final : public Component, public FloorWatcher {
 public:
  WatchedFloor(Node& node, Ui& ui);

  /// Shows that floor as it stands, and follows it from now on. Null shows an empty room.
  void Watch(VirtualFloor* floor, int floorNum);
  UIMissionBoard& MissionBoard() { return view.missionBoard; }

 private:
  struct View {
    UIMissionBoard& missionBoard;
    Text& floorSign;
    Doll& clerk;
    Image& counter;
    Node& toyBoxGenerator;
    Node& toyboxMask;
    Node& showcase;
    Node& waitCustomerGenObject;
    Node& leavingLayer;
    DropItemCollector& collector;
    UICounter& uiCounter;
    /// Where the two customers stand after a ride, just short of their lines.
    std::array<Vec2, 2> customerPositions;
  };
  static View BuildView(Node& node, Ui& ui);

  void GenCustomer(const VirtualCustomerWishList& wish) override;
  void UIToyBoxGen() override;
  bool IsUIToyBox() const override { return uiToybox && uiToybox->IsAvail(); }
  void ShowcaseGen() override { showcase.UIShowcaseBoxGen(); }
  void UIShowcaseBoxMoveToToyBox() override;
  void StartBoxing() override;
  void BoxingEnd() override;
  void UICustomerGoOut(Expression expressionNum) override;
  void UICounterSettingRecipt(const VirtualToyBoxLog& receipt) override {
    view.uiCounter.SetToyBoxLog(receipt);
  }

  UICustomer& AddFigure(const VirtualCustomerWishList& wish, Vec2 at);
  void HandBoxTo(UICustomer& customer);
  void DeleteUIObject();
  std::optional<VirtualCustomerWishList> GetCustomerWishList() const;

  Ui& ui;
  View view;
  UIShowcase& showcase;
  VirtualFloor* watched = nullptr;
  std::deque<Handle<UICustomer>> uiCustomerList;
  Handle<ShopGame::ToyBox> uiToybox;
};

}  // namespace quillmart
