#pragma once

#include "stagegame/customer.h"

namespace quillmart {

/// The counter's two seats and the customers still to come. Customers are children of its node.
class Stage : public Component {
 public:
  Stage(Node& node, const Customer::Surroundings& surroundings)
      : Component(node), surroundings(surroundings) {}

  void SetStage(int customerCount);
  /// Lets one customer in, if a seat is free.
  void NextTurn();
  /// A customer who takes no seat.
  Customer& GenSelfCustomer();

  /// The one in the front seat, if any.
  Customer* GetOrderCustomer() const { return waitCustomer_1.Get(); }
  int GetSpareCustomerCount() const { return IdleCustomerCount; }
  int PaidCount() const { return paidCount; }
  bool GetEndFlag() const { return getOutCustomerCount == customer_Count; }
  /// True for a moment while the customers change seats.
  bool GetSelectToyBlockFlag() const { return selectToyBlockFlag; }

  Signal<> customerPaid;

 private:
  Customer& AddCustomer(Vec2 at);
  Customer& GenWaitCustomer();
  void ChangeCustomer();
  void UnblockSelectionAfter(Seconds delay);

  Customer::Surroundings surroundings;
  int customer_Count = 0;
  int IdleCustomerCount = 0;
  int getOutCustomerCount = 0;
  int paidCount = 0;
  Handle<Customer> waitCustomer_1;
  Handle<Customer> waitCustomer_2;
  bool selectToyBlockFlag = false;
  Job unblocking;
};

}  // namespace quillmart
