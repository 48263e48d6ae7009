/*
 * Turns trigger contacts on an order box into calls on the toy. Contact with a trigger that has no
 * toy switches the reaction to arriving toys off, and the end of that contact switches it on
 * again.
 */
#include "store/order_box/move_toy_collector.h"

#include "engine/core/log.h"
#include "research/toy/store_research_toy.h"

namespace quillmart {

MoveToyCollector::MoveToyCollector(Node& node, ShopGame::ToyBox& toyBox) : Component(node) {
  Trigger& trigger = node.Add<Trigger>();
  trigger.Watch(kOffTag);
  trigger.Watch(StoreResearchToy::kTag);
  trigger.entered.Connect(*this, [this, &toyBox](Trigger& other) {
    auto* toy = other.node.Get<StoreResearchToy>();
    if (!toy) {
      Log::Debug("SellSlotTriggerOff");
      toyTrigger = false;
    } else if (toyTrigger) {
      toyBox.Shake();
      if (!toy->CheckInBox()) toy->BoxTriggerEnter(toyBox.node, toyBox.GetWishList());
    }
  });
  trigger.exited.Connect(*this, [this](Trigger& other) {
    auto* toy = other.node.Get<StoreResearchToy>();
    // A toy's exit is reported even while toyTrigger is off, so one that entered earlier still
    // learns that it has left.
    toy ? toy->BoxTriggerExit() : void(toyTrigger = true);
  });
}

}  // namespace quillmart
