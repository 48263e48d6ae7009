#pragma once

#include "server/account/server_packets.h"
#include "server/store/model/store_records.h"

namespace quillmart {

/// A customer seated on a floor of the server's store, from walking in to standing at the counter.
class VirtualCustomer {
 public:
  /// One seat along to wait, or two, straight to the counter.
  enum class MoveType { One, Two };
  enum class State { Enter, Wait, Buy };

  VirtualCustomer(Packet::Customer customer, int customerNum, MoveType moveType);

  /// One step; true in the step in which the customer reaches the counter.
  bool Execute();
  void SetBuyTurn() { buyCustomer = true; }

  const Packet::Customer& GetCustomerData() const { return _customer; }
  VirtualCustomerWishList GetCustomerWishList() const { return {_customer.ToyID, _customer.ToyCount}; }
  int GetNumber() const { return customerNum; }

 private:
  Packet::Customer _customer;
  int customerNum;
  MoveType moveType;
  State state = State::Enter;
  bool buyCustomer;
  StepCounter seconds{StepCounter::kModelSecond};
};

}  // namespace quillmart
