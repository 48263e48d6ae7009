/*
 * Keeps the queue at the counter: NextTurn fills the front seat, then the one behind it, and
 * ChangeCustomer moves the second customer up when the first leaves. The second seat is thus taken
 * only while the front one is. Each customer's signals feed the counts, and the game ends on those
 * who are gone, not on those still walking out.
 */
#include "stagegame/stage.h"

namespace quillmart {
namespace {

constexpr Vec2 waitCustomerGenVector{1250, -84};
constexpr Vec2 selfCustomerGenVector{2520, 1116};
constexpr Vec2 kCustomerSize{384, 480};
constexpr Seconds kTwoSeatBlock = 0.55s;
constexpr Seconds kOneSeatBlock = 0.3s;

}  // namespace

void Stage::SetStage(int customerCount) {
  IdleCustomerCount = customer_Count = customerCount;
  getOutCustomerCount = paidCount = 0;
  selectToyBlockFlag = false;
}

void Stage::NextTurn() {
  // With ten to come, the first turn seats one in front and leaves nine, and the next seats one
  // behind and leaves eight. Further turns only lift the block until a seat is free.
  if (waitCustomer_1 && waitCustomer_2) {
    selectToyBlockFlag = false;
  } else if (IdleCustomerCount > 0 && !waitCustomer_1) {
    waitCustomer_1 = GenWaitCustomer();
    waitCustomer_1->TwoSeatMove();
    waitCustomer_1->SetCustomerTurn();
    unblocking.Stop();
    UnblockSelectionAfter(kTwoSeatBlock);
  } else if (IdleCustomerCount > 0) {
    waitCustomer_2 = GenWaitCustomer();
    waitCustomer_2->OneSeatMove();
    UnblockSelectionAfter(kOneSeatBlock);
  }
}

Customer& Stage::AddCustomer(Vec2 at) {
  return node.AddChild("customer", at, kCustomerSize).Add<Customer>(surroundings);
}

// No signals are connected, so this customer changes neither the counts nor the seats.
Customer& Stage::GenSelfCustomer() { return AddCustomer(selfCustomerGenVector); }

Customer& Stage::GenWaitCustomer() {
  selectToyBlockFlag = true;
  --IdleCustomerCount;
  Customer& customer = AddCustomer(waitCustomerGenVector);
  customer.paid.Connect(*this, [this] {
    ++paidCount;
    customerPaid.Emit();
  });
  customer.leaving.Connect(*this, [this] { ChangeCustomer(); });
  customer.gone.Connect(*this, [this] { ++getOutCustomerCount; });
  return customer;
}

void Stage::ChangeCustomer() {
  selectToyBlockFlag = true;
  waitCustomer_1 = std::exchange(waitCustomer_2, {});
  // With nobody to move up, the block stays until NextTurn has let in another customer and the
  // delay has passed.
  if (!waitCustomer_1) return;
  waitCustomer_1->OneSeatMove();
  waitCustomer_1->SetCustomerTurn();
  UnblockSelectionAfter(kOneSeatBlock);
}

void Stage::UnblockSelectionAfter(Seconds delay) {
  unblocking = After(delay, [this] { selectToyBlockFlag = false; });
}

}  // namespace quillmart
