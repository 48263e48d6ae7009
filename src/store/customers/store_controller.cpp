/*
 * Pairs arriving customers with free sell slots. Customers wait as a plain number and slots as a
 * queue of pointers; the clock routine adds to the number in batches, then tries to match one
 * customer with the front slot on every pass. The player's recognizability selects the table row
 * that sets batch size and period.
 */
#include "store/customers/store_controller.h"

#include "shell/ui/widgets.h"
#include "store/slots/store_sell_slot.h"

namespace quillmart {
namespace {

constexpr Seconds kClockDelay = 3s;

}  // namespace

StoreController::StoreController(Node& node, DebugPlayerManager& player)
    : Component(node),
      player(player),
      customerText(AddPill(node, "waiting_customers", "icons/customer", {0, 0}, node.size).text) {
  UpdataCustomerText();
  player.staff.recognizabilityCounted.Connect(*this, [this](int value) { UpdateCustomerGenData(value); });
}

void StoreController::Start() { UpdateCustomerGenData(player.data.recognizability); }

void StoreController::Init() {
  storeSellSlot.clear();
  customerCount = 0;
  UpdataCustomerText();
  UpdateCustomerGenData(1);
}

void StoreController::UpdateCustomerGenData(int recognizabilityValue) {
  customerGenData = &player.lookup.FindCustomerGenDataByValue(recognizabilityValue);
  // The running clock reads the new row at once. Several calls within the delay each bring a
  // restart, and stopping the old clock first keeps a single routine counting.
  After(kClockDelay, [this] {
    clock.Stop();
    clock = StartRoutine(CustomerVisit());
  });
}

void StoreController::AddStoreSellSlotAtQueue(StoreSellSlot& slot) {
  // A slot stands in the queue at most once; a duplicate would be handed two customers.
  if (std::ranges::count(storeSellSlot, &slot) == 0) storeSellSlot.push_back(&slot);
}

Routine StoreController::CustomerVisit() {
  // With a `Time` of 5 and a `Count` of 2, the fifth pass, four waits after the first, adds two
  // customers and may let one in straight away. Later batches follow every five passes.
  for (int secondCount = 0;;) {
    // The row may change to a shorter period that this count has already passed; the restart mends that.
    if (++secondCount == customerGenData->Time) {
      secondCount = 0;
      customerCount += customerGenData->Count;
      UpdataCustomerText();
    }
    RequestGenCustomer();
    co_await WaitReal(1s);
  }
}

void StoreController::RequestGenCustomer() {
  // Both a slot and a customer are needed. If either is lacking, nothing is used up and the next
  // pass tries again.
  if (storeSellSlot.empty() || customerCount <= 0) return;
  --customerCount;
  StoreSellSlot& slot = *storeSellSlot.front();
  // The slot is out of the queue from here on, and gets another customer only after it is added
  // again.
  storeSellSlot.pop_front();
  slot.GenCustomer();
  UpdataCustomerText();
  customerArrived.Emit();
}

}  // namespace quillmart
