/*
 * Takes an order box from filling through packing to delivery. Toys that were sent arrive on whole
 * seconds, and the last one needed starts the packing. Both clocks start with the box and run on
 * through every state.
 */
#include "server/store/model/virtual_toybox.h"

#include <algorithm>

namespace quillmart {
namespace {

constexpr int kPackingTicks = 10;
constexpr int kDeliverySeconds = 2;

}  // namespace

void VirtualToybox::Execute(FloorWatcher* watcher) {
  if (seconds.Step()) {
    if (state == State::Delivery && ++deliveryCountSecond == kDeliverySeconds) state = State::Done;
    if (state == State::Wait) WaitExecute(watcher);
  }
  // The step that starts the packing is also its first tick: begun at step 60, it ends at step
  // 150, and the full seconds at 180 and 240 complete the delivery.
  if (ticks.Step() && state == State::Packing && ++packingCountSecond == kPackingTicks) {
    state = State::Delivery;
    if (watcher) watcher->BoxingEnd();
  }
}

bool VirtualToybox::LacksToys() const {
  int expected = arriveCount;
  for (const ComingItem& item : comingItemList) expected += item.count;
  return expected < _customerWishList.toyCount;
}

void VirtualToybox::WaitExecute(FloorWatcher* watcher) {
  // Takes in one item a second, so others that are due wait their turn.
  if (comingItemList.empty() || comingItemList.front().arriveTime > seconds.Rounds()) return;
  const ComingItem item = comingItemList.front();
  comingItemList.pop_front();
  // Drops what exceeds the order: for a wish of 5, the second box of 3 adds min(3, 5 - 3) = 2.
  const int taken = std::min(item.count, _customerWishList.toyCount - arriveCount);
  boxLogDataList.push_back({item.toyID, taken});
  arriveCount += taken;
  if (arriveCount < _customerWishList.toyCount) return;
  state = State::Packing;
  if (watcher) watcher->StartBoxing();
}

}  // namespace quillmart
