/*
 * Shows one floor of the model at a time. Watch cuts the tie to the old floor, clears the room,
 * rebuilds it from the new floor's present state and registers as its watcher; after that, single
 * events change the picture. The list holds the figures still to be served, in order, with the one
 * at the counter in front. The box events need an order box on show, which UIToyBoxGen puts there.
 */
#include "server/store/view/watched_floor.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "server/store/model/virtual_floor.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kFloor{106110};

}  // namespace

WatchedFloor::WatchedFloor(Node& node, Ui& ui)
    : Component(node),
      ui(ui),
      view(BuildView(node, ui)),
      showcase(view.showcase.Add<UIShowcase>(ui, view.toyboxMask, [this] { return GetCustomerWishList(); })) {
  view.collector.coinCollected.Connect(*this, [this] { view.uiCounter.GenGoldDisplay(); });
}

void WatchedFloor::Watch(VirtualFloor* floor, int floorNum) {
  // The floor left behind must stop reporting here, or its events would change the picture of the
  // new one.
  if (watched) watched->watcher = nullptr;
  watched = floor;
  DeleteUIObject();
  view.floorSign.text = ui.dt.Format(kFloor, floorNum);
  view.counter.sprite = floorNum == 1 ? "branch/counter" : "shop/counter";
  view.clerk.Undress(floorNum == 1 ? 0 : 1);
  view.clerk.node.SetActive(floor != nullptr);
  showcase.Restock(floor ? floor->GetVirtualShowcaseBoxCount() : 0);
  // Without a floor the room stays empty: no clerk, no boxes, no customers.
  if (!floor) return;

  floor->watcher = this;
  // The list's size, read before the figure is added, is this customer's place: 0, then 1 and so
  // on. There must be a position for each customer, since at() throws beyond the last.
  for (const VirtualCustomer& customer : floor->GetVirtualCustomerList())
    AddFigure(customer.GetCustomerWishList(), view.customerPositions.at(uiCustomerList.size()));
  if (const VirtualToybox* box = floor->GetToybox()) {
    UIToyBoxGen();
    // A box that is past waiting appears closed at once, without the flaps moving.
    if (box->GetState() != VirtualToybox::State::Wait) uiToybox->ShowClosed();
  }
}

void WatchedFloor::DeleteUIObject() {
  // Emptied first, because it refers to figures that the layers are about to destroy.
  uiCustomerList.clear();
  for (Node* layer : {&view.waitCustomerGenObject, &view.leavingLayer, &view.toyBoxGenerator})
    layer->DestroyChildren();
}

std::optional<VirtualCustomerWishList> WatchedFloor::GetCustomerWishList() const {
  if (!watched || watched->GetCustomerCount() == 0) return std::nullopt;
  return watched->GetVirtualCustomerList().front().GetCustomerWishList();
}

void WatchedFloor::GenCustomer(const VirtualCustomerWishList& wish) {
  // Asked before the figure is added, which would make the answer false each time.
  const bool isAlone = uiCustomerList.empty();
  UICustomer& figure = AddFigure(wish, {0, 0});
  if (isAlone) figure.SetMoveTwoSeat();
}

UICustomer& WatchedFloor::AddFigure(const VirtualCustomerWishList& wish, Vec2 at) {
  // The 0.1 keeps the cut-off number below kLooks: five looks would give at most 4.9, and thus
  // look 4. The look is drawn anew whenever a floor is shown.
  const int look = int(node.world.effectsRandom.Between(0, CustomerFigure::kLooks - 0.1f));
  Node& body = view.waitCustomerGenObject.AddChild("customer", at, view.waitCustomerGenObject.size);
  // Later customers stand behind the earlier ones.
  body.SendToBack();
  return *uiCustomerList.emplace_back(
      body.Add<UICustomer>(ui, look, wish, view.collector, view.leavingLayer));
}

void WatchedFloor::UIToyBoxGen() {
  uiToybox =
      view.toyBoxGenerator.AddChild("order_box", {0, 0}, view.toyBoxGenerator.size).Add<ShopGame::ToyBox>();
  Pop(uiToybox->node);
}

void WatchedFloor::UIShowcaseBoxMoveToToyBox() {
  Log::Debug("ui box 출발1");
  showcase.UIShowcaseBoxShot();
}

// The delay belongs to this box and captures it, so the right flaps close even if uiToybox has
// changed by then.
void WatchedFloor::StartBoxing() {
  // The last toys are still in the air, so the flaps wait for them.
  uiToybox->After(1s, [&box = *uiToybox] { box.StartBoxing(); });
}

void WatchedFloor::BoxingEnd() {
  uiToybox->BoxingEnd();
  uiToybox->ShowClosed();
}

void WatchedFloor::UICustomerGoOut(Expression expressionNum) {
  if (uiCustomerList.empty()) return;
  // The box becomes the customer's child before the customer leaves, and so travels along.
  HandBoxTo(*uiCustomerList.front());
  uiCustomerList.front()->SetGoOut(expressionNum);
  // Only the list forgets the figure, which walks on and destroys itself at the last line. The
  // next one moves up in a state that ignores the wait line.
  uiCustomerList.pop_front();
  if (!uiCustomerList.empty()) uiCustomerList.front()->SetState(UICustomer::State::MoveAfterWait);
  view.clerk.SetMood(ClerkMood::Laugh);
  After(1.5s, [this] { view.clerk.SetMood(ClerkMood::Idle); });
}

void WatchedFloor::HandBoxTo(UICustomer& customer) {
  // Leaves uiToybox empty for the next order box. The move below aims at a point in the customer's
  // coordinates, so the new parent has to be set first.
  Node& box = std::exchange(uiToybox, {})->node;
  box.Rename("parcel");
  box.SetParent(customer.node);
  tween::Move(box, {-80, -110}, 0.2s);
  tween::Scale(box, 0.6f, 0.2s);
}

}  // namespace quillmart
