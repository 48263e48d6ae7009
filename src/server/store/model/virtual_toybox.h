#pragma once

#include <deque>

#include "server/store/model/floor_watcher.h"

namespace quillmart {

/// The order box of a floor's first customer: it is filled, packed and delivered.
class VirtualToybox {
 public:
  enum class State { Wait, Packing, Delivery, Done };

  VirtualToybox(VirtualCustomerWishList wish, int num) : _customerWishList(wish), num(num) {}

  /// One step. `watcher` is null on a floor that nobody watches.
  void Execute(FloorWatcher* watcher);
  /// Counts what is on its way too.
  bool LacksToys() const;
  /// The toys arrive at the box's next second, or later if others are ahead of them.
  void Send(int toyID, int count) { comingItemList.push_back({toyID, count, seconds.Rounds() + 1}); }

  State GetState() const { return state; }
  const VirtualCustomerWishList& GetWishList() const { return _customerWishList; }
  const std::vector<VirtualBoxLogData>& GetLogData() const { return boxLogDataList; }
  int GetNumber() const { return num; }

 private:
  struct ComingItem {
    int toyID;
    int count;
    int arriveTime;
  };

  void WaitExecute(FloorWatcher* watcher);

  VirtualCustomerWishList _customerWishList;
  int num;
  State state = State::Wait;
  StepCounter seconds{StepCounter::kModelSecond};
  StepCounter ticks{StepCounter::kTick};
  int packingCountSecond = 0;
  int deliveryCountSecond = 0;
  int arriveCount = 0;
  std::deque<ComingItem> comingItemList;
  std::vector<VirtualBoxLogData> boxLogDataList;
};

}  // namespace quillmart
