/*
 * Holds a toy's identity, its earnings, its menu and its place among boxes and merge partners.
 * `Become` sets the id, the level row and the pictures together, both for a new toy and after a
 * merge. A timer then pays gold every five seconds, whether or not the toy can be seen.
 */
#include "research/toy/store_research_toy.h"

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "research/board/research_slot.h"
#include "research/store_sell_price.h"

namespace quillmart {
namespace {

constexpr Seconds kCoinPeriod = 5s;
constexpr Vec2 kCoinGenPosition{0, 70};
constexpr float kCoinTextSize = 42;
constexpr float doubleScale = 1.1f;

}  // namespace

StoreResearchToy::StoreResearchToy(Node& node, Node& front, Ui& ui, DebugPlayerManager& player)
    : Component(node),
      front(&front),
      drag(node.Add<DragReserchToy>(*this, player.userInputAvailFlag)),
      ui(ui),
      player(player),
      view(BuildView(node)),
      uid(player.GetToyUID()) {}

StoreResearchToy::StoreResearchToy(Node& node, Node& front, Ui& ui, DebugPlayerManager& player, int toyID)
    : StoreResearchToy(node, front, ui, player) {
  Become(toyID);
  goldDrops = Every(kCoinPeriod, kCoinPeriod, [this] { ShowCoinAnimation(); });
}

void StoreResearchToy::Become(int toyID) {
  // The id comes first: the level row is looked up by it, and `Move` takes its picture names from
  // it.
  SetToyId(toyID);
  SetDtToyData();
  view.badge.SetActive(toyID <= ToyCollection::kTopResearchToy);
  view.idText.text = std::to_string(toyID);
  frames.Stop();
  frames = StartRoutine(Move());
}

void StoreResearchToy::SetPositionNum(int num) {
  positionNum = num;
  inResearchSpaceToyBox = false;
}

void StoreResearchToy::PlaceAt(Node& parent, Vec2 position) {
  // A tween still running would overwrite the new position or scale.
  tween::StopAll(node);
  node.SetParent(parent);
  node.position = position;
  node.scale = {1, 1};
}

void StoreResearchToy::Upgrade(const Packet::Toy& toy) {
  Become(toy.toyID);
  ShowBomAnimation();
  // Makes the next gold drop try to throw a coin as well.
  justMerged = true;
}

void StoreResearchToy::DestroyObj() {
  player.idleProfit.CalcLeaveProfit();
  node.Destroy();
}

void StoreResearchToy::ShowCoinAnimation() {
  AmountPair gold{dtToyData->RevenuPrice, dtToyData->RevenuPriceUnit};
  if (player.data.revenueDoubleBuffTime > 0) gold = Gold::DoubleGoldvalue(gold);
  gold = Gold::PentaGoldvalue(gold);
  // Paid before the visibility check, so hidden toys earn too. The price shown below is the same
  // amount.
  player.wallet.AddGold(gold.value, gold.unit);

  // Cleared even if the toy is hidden, so a coin missed at this drop is not made up later.
  const bool firstSinceMerge = std::exchange(justMerged, false);
  const Vec2 place = node.WorldPosition();
  if (!CanvasRect().Contains(place) || !node.IsActiveInScene()) return;
  Node& price = front->AddChild("toy_gold", front->ToLocal(place) + kCoinGenPosition);
  // Keeps the price behind an open menu or a held toy in the same layer.
  price.SendToBack();
  price.Add<StoreSellPrice>(ui, kCoinTextSize).Init(gold.value, gold.unit);
  // The coin would fly over whatever covers the toy.
  if (firstSinceMerge && node.world.input.HitTest(place) == &drag) ShowCoin();
}

void StoreResearchToy::TargetAnimation(StoreResearchToy& toy) {
  if (CheckInBox()) return;
  mergeTargetResearchToy = toy;
  DestroyAnim();
  tween::Scale(node, doubleScale, 0.2s);
}

void StoreResearchToy::UntargetAnimation() {
  // Without a target nothing happens, so the scale of a toy that was not swollen is left alone.
  if (std::exchange(mergeTargetResearchToy, {})) tween::Scale(node, 1, 0.2s);
}

void StoreResearchToy::MenuOpen() {
  if (menu) return;
  menu = front->AddChild("toy_menu").Add<ToyMenuBubble>(ui, node, drag.GetToyTownFlag());
  menu->chosen.Connect(*this, [this](ToyMenuAction action) {
    // Closed before the action is passed on, so listeners find no open menu. The bubble outlives
    // this call, since `Close` destroys it only after its shrinking.
    MenuOff();
    menuChosen.Emit(action);
  });
  menu->dismissed.Connect(*this, [this] { MenuOff(); });
}

void StoreResearchToy::MenuOff() {
  // The handle is emptied at once, so a new menu can open while the old one still shrinks.
  if (menu) std::exchange(menu, {})->Close();
}

void StoreResearchToy::BoxTriggerEnter(Node& box, const WishList& wishList) {
  // A box whose customer does not wish for this toy leaves `toyBox` as it was.
  if (std::ranges::count(wishList, Id(), &StoreCustomerWishList::toyID) > 0) toyBox = box;
}

void StoreResearchToy::ReturnToy() {
  node.scale = {1, 1};
  node.SetActive(true);
  drag.DragOn();
  BoxTriggerExit();
  // A toy in the town has no slot.
  if (drag.currentSlot) drag.currentSlot->ClearSlot();
}

void StoreResearchToy::InFlagOff() {
  BoxTriggerExit();
  inStorage = inResearchSpaceToyBox = false;
}

}  // namespace quillmart
