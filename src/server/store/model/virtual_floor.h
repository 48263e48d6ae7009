#pragma once

#include <functional>
#include <optional>

#include "server/account/player_manager.h"
#include "server/store/model/virtual_customer.h"
#include "server/store/model/virtual_showcase.h"
#include "server/store/model/virtual_toybox.h"

namespace quillmart {

/// One floor of the server's store: up to two customers, a showcase and the first customer's order box.
class VirtualFloor {
 public:
  static constexpr size_t kSeats = 2;
  using Served = std::function<void(const Packet::Customer&)>;

  VirtualFloor(int floor, const UidTable<Packet::StoreFurniture>& furniture, Served served);

  void Execute();
  void Seat(const Packet::Customer& customer);

  const std::deque<VirtualCustomer>& GetVirtualCustomerList() const { return customerList; }
  size_t GetCustomerCount() const { return customerList.size(); }
  /// Null while there is no order.
  VirtualToybox* GetToybox() { return toyBox ? &*toyBox : nullptr; }
  int GetVirtualShowcaseBoxCount() const {
    return virtualShowcase ? virtualShowcase->GetVirtualShowcaseBoxCount() : 0;
  }

  const int floor;
  /// Set while this is the floor on screen.
  FloorWatcher* watcher = nullptr;
  std::vector<VirtualToyBoxLog> toyBoxLogList;

 private:
  void GenToyBox();
  void ToyBoxExecute();
  void ShowcaseExecute();
  void PlayCustomerExpressingEmotion(const std::vector<VirtualBoxLogData>& boxLog);

  Served served;
  std::deque<VirtualCustomer> customerList;
  int customerCount = 0;
  std::optional<VirtualShowcase> virtualShowcase;
  std::optional<VirtualToybox> toyBox;
  int toyboxCount = 0;
};

}  // namespace quillmart
