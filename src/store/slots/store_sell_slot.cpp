/*
 * Runs one sales floor: its lock, its customer, and the signals that ask for staff, customers and
 * orders. Start goes through MoveCountry, which clears the floor and dresses it for the current
 * building, so a first start and a later move take the same path. A customer is asked for by
 * signal and made by GenCustomer. It leaves in two steps: ClearCustomer frees the counter, while
 * the handle lasts until the figure is gone.
 */
#include "store/slots/store_sell_slot.h"

#include "engine/motion/particles.h"
#include "engine/scene/world.h"
#include "research/store_sell_price.h"
#include "shell/ui/effects.h"
#include "shell/ui/notices.h"
#include "store/slots/store_sell_slot_price_handler.h"

namespace quillmart {
namespace {

constexpr int kPurchaseTutorialStep = 4;
constexpr int kPurchasePass = 6;

}  // namespace

StoreSellSlot::StoreSellSlot(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress,
                             int slotCode)
    : Component(node),
      ui(ui),
      player(player),
      progress(progress),
      slotCode(slotCode),
      view(BuildSellSlotView(node, ui, player, slotCode)) {
  view.unlockButton.tapped.Connect(*this, [this] { PurchaseStoreSellSlot(); });
  view.hireButton.tapped.Connect(*this, [this] {
    // Asked again at the tap, since the grey look is only as fresh as the last RefreshButtons.
    if (CanHire()) hireWanted.Emit();
  });
  view.serveButton.tapped.Connect(*this, [this] { orderWanted.Emit(); });
  changed.Connect(*this, [this] { RefreshServeButton(); });
  // An order may have left the stock without being paid yet, so it is given back before the scene
  // goes.
  node.world.sceneEnding.Connect(*this, [this] {
    if (customer) customer->ReturnUnpaidToys();
  });
}

void StoreSellSlot::Start() { MoveCountry(); }

void StoreSellSlot::Init() {
  if (player.data.openStoreSlotCount >= GlobalSlotNumber()) OpenSlot();
  InitStaff();
}

void StoreSellSlot::MoveCountry() {
  DiscardToyBox();
  // Also one who is already walking out, and would otherwise tire the wrong clerk.
  if (customer) {
    // This has to come before the destruction, while the customer is still there to give its order
    // back.
    customer->ReturnUnpaidToys();
    customer->node.Destroy();
  }
  GetRewardDisplay().OffDisplay();
  if (view.pomiObj.node.IsActive()) view.pomiObj.HideBubble();
  view.pomiObj.node.SetActive(false);
  view.storeStaminaBoard.Clear();
  packetAvatar.reset();
  isBreakTime = false;
  wasReset.Emit();
  // The floor is covered first in any case; Init opens it again if it is among those already
  // bought.
  view.blockImage.SetActive(true);
  SetPriceText();
  SetFloorImage();
  Init();
}

void StoreSellSlot::SetPriceText() {
  const auto* row =
      StoreSellSlotPriceHandler::FindStoreSellSlot(ui.dt, player.data.userStayBuildingID, slotCode);
  view.conditionText.text = row ? std::to_string(row->DecoPointCon) : "";
}

void StoreSellSlot::SetFloorImage() {
  const auto country = GameEnum::Building(player.data.userStayBuildingID);
  view.wallImage.sprite = fmt::format("interior/{}_{}", ResourceCache::CountryName(country), slotCode);
}

void StoreSellSlot::PurchaseStoreSellSlot() {
  // With no toy collected, or before tutorial step 4, the tap is ignored without a notice.
  if (player.data.collectToyList.empty() || player.data.tutorialStep < kPurchaseTutorialStep) return;
  if (!PurchaseAvailCheck()) return ui.notices.ShowNoticePopup(NoticeId::NotEnoughDecoPoint);
  progress.Pass(kPurchasePass);
  if (!StoreSellSlotPriceHandler::CheckPurchaseIsAvail(player, player.data.userStayBuildingID, slotCode))
    return;
  OpenSlot();
  ShowBurst(node, {-80, 0}, 2.5f);
  bought.Emit();
  progress.TutorialIndex(kPurchaseTutorialStep);
}

void StoreSellSlot::OpenSlot() {
  view.blockImage.SetActive(false);
  ShowStaff();
}

void StoreSellSlot::RefreshButtons() {
  view.unlockButton.node.greyed = !PurchaseAvailCheck();
  view.hireButton.node.greyed = !CanHire();
}

void StoreSellSlot::NewCustomerGen() {
  // A floor with a customer asks again when that one has left.
  if (!customer) customerWanted.Emit();
}

void StoreSellSlot::GenCustomer() {
  // The same look goes into the draw of the wishes below, so the figure and its order belong
  // together.
  const int look = node.world.random.Range(0, CustomerFigure::kLooks);
  Node& figure = view.customers.AddChild(fmt::format("customer_{}", slotCode), view.door, {2, 2});
  customer = figure.Add<StoreUICustomer>(ui, player, look, player.wishes.DrawWishes(look, slotCode));
  atCounter = true;
  MakeButton(ui, customer->bubbleHint.node).tapped.Connect(*this, [this] { orderWanted.Emit(); });
  customer->SetData(*this, view.buyPosition);
}

void StoreSellSlot::ClearCustomer() {
  // The handle itself is kept, so NewCustomerGen asks for nobody while this customer is still
  // walking out.
  atCounter = false;
  view.pomiObj.HideBubble();
  GetRewardDisplay().OffDisplay();
  changed.Emit();
}

void StoreSellSlot::RefreshServeButton() {
  // The order of the tests matters: GetCustomer is asked before the handle is followed.
  view.serveButton.node.SetActive(!toyBox && GetCustomer() && customer->TakesOrder() &&
                                  GetRewardDisplay().node.IsActive());
}

void StoreSellSlot::PlayGoldPayParticle() {
  After(1s, [this] {
    Emit(view.coinParticle, {0, 0},
         {.sprites = {"icons/coin"}, .count = 8, .size = 60, .reach = 170, .fall = 60});
    ui.effects.PlaySound(EffectType::GoldGetEffect);
    // The price is read when the second is over and not at the call, so paid has to keep it until
    // then.
    view.coinParticle.AddChild("paid_price").Add<StoreSellPrice>(ui, 64.f).Init(paid.value, paid.unit);
  });
}

}  // namespace quillmart
