#pragma once

#include "server/store/model/virtual_floor.h"

namespace quillmart {

/// One group of the server's buildings as a store of one or two floors, with the customers queued for it.
class VirtualBuilding {
 public:
  using Furniture = UidTable<Packet::StoreFurniture>;

  /// Makes floor 1. `served` hears of every customer who is served on either floor.
  VirtualBuilding(int groupID, const Furniture& furniture, VirtualFloor::Served served);

  /// Makes floor 2, in place of an earlier one.
  void AddVirtualBuilding(const Furniture& furniture);
  void AddCustomerData(Packet::Customer customer) { customerDataList.push_back(std::move(customer)); }
  void Execute();

  /// Null for a floor that it does not have.
  VirtualFloor* GetFloor(int floor) { return dicFloor.contains(floor) ? &dicFloor.at(floor) : nullptr; }
  size_t WaitingCount() const { return customerDataList.size() + virtualCustomerWaitList.size(); }

  const int groupID;

 private:
  void GenerateCustomer();
  void SeatCustomer();

  VirtualFloor::Served served;
  std::map<int, VirtualFloor> dicFloor;
  StepCounter ticks{StepCounter::kTick};
  std::deque<Packet::Customer> customerDataList;
  std::deque<Packet::Customer> virtualCustomerWaitList;
};

}  // namespace quillmart
