/*
 * Provides the axis-by-axis walk and the customer creation that the queue layouts share.
 */
#include "store/older_layouts/walking.h"

#include "engine/scene/trigger.h"
#include "engine/scene/world.h"

namespace quillmart {

Routine WalkUntil(Handle<Node> walker, Vec2 step, Vec2 goal) {
  // The dot product ignores the other axis. With a step of (-25, 0) and a goal 60 to the left, the
  // walker takes three steps and stops 15 past it, as nothing snaps it back.
  while (walker && glm::dot(goal - walker->position, step) > 0) {
    walker->position += step;
    co_await Wait(0.01s);
  }
}

Routine WalkAndStand(Handle<StoreUICustomer> customer, Vec2 firstStep, Vec2 secondStep, Vec2 goal) {
  const Handle<Node> walker = customer->node;
  customer->figure.Walk();
  co_await WalkUntil(walker, firstStep, goal);
  co_await WalkUntil(walker, secondStep, goal);
  // The customer may have gone during the walk, so the handle is tested again.
  if (customer) customer->figure.Stand(CustomerFigure::Pose::Smile);
}

StoreUICustomer& AddQueueCustomer(Node& parent, Ui& ui, DebugPlayerManager& player, Vec2 at, int genNumber) {
  const int look = parent.world.random.Range(0, CustomerFigure::kLooks);
  Node& node = parent.AddChild(fmt::format("queue_customer_{}", genNumber), at, {80, 80});
  node.scale = Vec2{0.65f};
  node.Add<Trigger>(kCustomerTag);
  auto& customer = node.Add<StoreUICustomer>(ui, player, look, player.wishes.DrawWishes(look, 1));
  customer.genCount = genNumber;
  customer.figure.Walk();
  return customer;
}

}  // namespace quillmart
