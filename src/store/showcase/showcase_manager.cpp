/*
 * Keeps the stacks on the shelf and serves waiting customers one at a time. An endless routine
 * takes the customer at the front of the queue, pushes the shelf under the bubble of each wish and
 * starts a stream of flying pieces, which runs on beside the next wish. Customers and bubbles are
 * held by handles that are tested again after waits, because either may be gone by then.
 */
#include "store/showcase/showcase_manager.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr Seconds kPoll = 0.1s;
constexpr Seconds kSlide = 0.3s;
constexpr Seconds kFlight = 0.3s;
// Half the length of a flight, so a piece leaves while the one before it is still in the air.
constexpr Seconds kBetweenPieces = 0.15s;
constexpr Seconds kBetweenCustomers = 1s;

}  // namespace

ShowcaseManager::ShowcaseManager(Node& node, Ui& ui, DebugPlayerManager& player, ShowcaseShelf& shelf)
    : Component(node), ui(ui), player(player), shelf(shelf) {
  Init();
  StartRoutine(HandOver());
}

void ShowcaseManager::Init() {
  for (const int toyID : player.data.showcaseToyIdList) MakeSlot(toyID);
}

ShowcaseSlot& ShowcaseManager::MakeSlot(int toyID) {
  Node& compartment = shelf.AddCompartment(fmt::format("stack_{}", toyID));
  return *showcaseSlotList.emplace_back(&compartment.Add<ShowcaseSlot>(ui, player.showcase, toyID));
}

ShowcaseSlot* ShowcaseManager::FindSlot(int id) const {
  const auto found = std::ranges::find(showcaseSlotList, id, &ShowcaseSlot::GetToyID);
  return found == showcaseSlotList.end() ? nullptr : *found;
}

// The booking comes first, because the stacks read their amount from the stock. PlusSlot finds
// nothing for a toy that is new to the shelf; its stack is made afterwards and reads the amount as
// it is built.
void ShowcaseManager::AddToy(int toyID) {
  player.showcase.ShowcaseBoxInput(toyID);
  PlusSlot(toyID);
  const ShowcaseSlot* stack = FindSlot(toyID);
  shelf.Reveal(stack ? stack->node : MakeSlot(toyID).node);
  toyAdded.Emit();
}

void ShowcaseManager::PlusSlot(int toyID) {
  for (ShowcaseSlot* stack : showcaseSlotList) {
    if (stack->GetToyID() == toyID) stack->PlusShowcase();
  }
}

Routine ShowcaseManager::HandOver() {
  for (;;) {
    while (customerList.empty()) co_await Wait(kPoll);
    co_await Serve(customerList.front());
    customerList.pop_front();
    // With another customer waiting, the shelf moves straight on to that one and slides back only
    // once the queue is empty.
    if (!customerList.empty()) continue;
    shelf.SlideBack();
    // The toys of a customer who was sent away are back in stock, even those that were seen to fly.
    for (ShowcaseSlot* stack : showcaseSlotList) stack->ReloadData();
  }
}

Routine ShowcaseManager::Serve(Handle<StoreUICustomer> customer) {
  while (customer && !customer->bubbleHint.IsOpen()) co_await Wait(kPoll);
  for (size_t i = 0; customer && i < customer->GetWishList().size(); ++i) {
    // A copy, since the customer may be gone after the wait below while the count is still needed.
    const StoreCustomerWishList wish = customer->GetWishList()[i];
    const Handle<BubbleHintSlot> target = customer->bubbleHint.GetToyBubbleSlot(i);
    ShowcaseSlot* stack = FindSlot(wish.toyID);
    shelf.SlideUnder(stack->node, target->node.WorldPosition().x, kSlide);
    co_await Wait(kSlide);
    StartRoutine(SendToy(stack, target, wish.toyCount));
  }
  if (customer) co_await Wait(kBetweenCustomers);
}

Routine ShowcaseManager::SendToy(ShowcaseSlot* stack, Handle<BubbleHintSlot> target, int pieces) {
  for (int piece = 0; piece < pieces && target; ++piece) {
    stack->ReloadData();
    FlyPiece(*stack, target);
    co_await Wait(kBetweenPieces);
  }
}

void ShowcaseManager::FlyPiece(const ShowcaseSlot& stack, Handle<BubbleHintSlot> target) {
  const Node& original = stack.toyImage.node;
  const Vec2 from = node.ToLocal(original.WorldPosition());
  Node& copy = AddImage(node, "flying_toy", stack.toyImage.sprite, from, original.size).node;
  // The floors may scroll meanwhile, so it aims anew on every step.
  tween::Run(copy, kFlight, [this, &copy, from, target](float t) {
    // Without its target the copy hangs where it is until the flight's time is up, and is then
    // destroyed like the others.
    if (target) copy.position = glm::mix(from, node.ToLocal(target->Target()), t);
  }).Then([&copy, target] {
    if (target) target->ToyAin();
    copy.Destroy();
  });
}

}  // namespace quillmart
