/*
 * Builds the three lines of the walking queue and feeds them from a timer. Each tick either lets
 * in a customer who is owed a turn or, after enough ticks, brings a new one, who enters or is
 * added to waitingCount. Whoever enters is routed to a spot, and counts as inside until the exit
 * reports them gone.
 */
#include "store/older_layouts/store_customer_controller.h"

#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr Seconds firstGenTime = 3s;
constexpr Seconds waitCustomerGenTime = 1s;
constexpr int waitCheckTime = 3;
constexpr int kWaitRoute = 10;

}  // namespace

StoreCustomerController::StoreCustomerController(Node& node, Ui& ui, DebugPlayerManager& player,
                                                 const QueuePlan& plan, StoreAvatarManager& clerks)
    : Component(node), ui(ui), player(player), genPosition(plan.entrance) {
  const PlayerData& data = player.data;
  auto& exit = node.AddChild("exit", plan.exit, {40, 40}).Add<StoreExitPosition>(data);
  exit.customerLeft.Connect(*this, [this](StoreUICustomer&) { --customersInside; });
  for (int line = 0; line < QueuePlan::kLines; ++line) {
    const Vec2 waitSpot = plan.buySpots[line] + plan.buyToWait;
    auto& buy = node.AddChild("buy_spot", plan.buySpots[line]).Add<CustomerBuyPosition>(data, line, exit);
    auto& wait = node.AddChild("wait_spot", waitSpot).Add<WaitingPosition>(data, buy);
    buy.reached.Connect(clerks, [&clerks, line] { clerks.GetAvatar(line).SetMood(ClerkMood::Idle); });
    buyPositionList.push_back(&buy);
    // The crossing takes its x from the wait spot and its y from the aisle, so a waiter has only
    // to walk straight down from it.
    crossPositionList.push_back(
        &node.AddChild("crossing", {waitSpot.x, plan.entrance.y}).Add<CrossPosition>(data, buy, wait));
  }
}

void StoreCustomerController::InitStoreCustomerController() {
  Every(firstGenTime, waitCustomerGenTime, [this] { EntranceCustomer(); });
}

void StoreCustomerController::EntranceCustomer() {
  ++waitCheckCount;
  const bool hasRoom = customersInside < 2 * player.data.customerSlotCount;
  if (hasRoom && waitingCount > 0) {
    LetIn();
    --waitingCount;
  } else if (waitCheckCount > waitCheckTime) {
    hasRoom ? LetIn() : void(++waitingCount);
    waitCheckCount = 0;
  }
}

void StoreCustomerController::LetIn() {
  ++customersInside;
  Log::Debug("{}", Route(AddQueueCustomer(node, ui, player, genPosition, genCount++)));
}

int StoreCustomerController::Route(StoreUICustomer& customer) {
  const int lines = std::min(player.data.customerSlotCount, QueuePlan::kLines);
  // Every open counter is tried before any wait spot. The answer is 0 to 2 for a counter and 10 to
  // 12 for a wait spot, so kNoPlace, 7, cannot be mistaken for either.
  for (int line = 0; line < lines; ++line) {
    if (crossPositionList[line]->MoveToBuyPosition(customer)) return line;
  }
  for (int line = 0; line < lines; ++line) {
    if (crossPositionList[line]->MoveToWaitPosition(customer)) return kWaitRoute + line;
  }
  return kNoPlace;
}

}  // namespace quillmart
