/*
 * Sets up two pages that run two different customer queues on the same shop floor. Each takes a
 * practice player, lets AddRoom draw the room and create the clerks, creates its queue, and then
 * hands AddControls two callbacks, one to send off a line's customer and one to count those who
 * wait. That order is needed because the first queue is given the clerks and the callbacks refer
 * to the queue. The player's avatarCount links room and controls, as it decides which lines have a
 * working button.
 */
#include "scenes/developer/pages.h"
#include "scenes/developer/practice_player.h"
#include "store/older_layouts/store_customer_controller.h"
#include "store/older_layouts/store_customer_manager.h"

namespace quillmart {
namespace {

// buyToWait is an offset, not a place: added to the first buy spot it gives (-325, -450).
constexpr QueuePlan kPlan{.entrance = {900, -250},
                          .exit = {-850, -700},
                          .buySpots = {{{-450, 0}, {0, 0}, {450, 0}}},
                          .buyToWait = {125, -450}};

/// A shop with three counters, whose first clerk is about to come in.
StoreAvatarManager& AddRoom(Node& page, Ui& ui, DebugPlayerManager& player) {
  constexpr Color kBoards = Color::Hex(0xF6DDB0), kSeam = Color::Hex(0xE6C79C);
  AddBox(page, "floor", {0, -190}, {1440, 1140}, {kBoards});
  // The floor ends at y = -760, so the tenth and last seam lies at -710.
  for (float y = 280; y > -760; y -= 110) AddBox(page, "seam", {0, y}, {1440, 4}, {kSeam});
  AddImage(page, "interior", "interior/korea_1", {0, 695}, {1440, 650});
  AddBox(page, "desk", {0, -1025}, {1460, 530}, {theme::kPeach, 0, theme::kInk, 6});

  const StoreAvatarManager::Posts posts{{{-450, 525}, {0, 525}, {450, 525}}};
  auto& clerks =
      page.AddChild("clerks").Add<StoreAvatarManager>(ui, player, Vec2{-900, 600}, posts, Vec2{296, 370});
  for (const Vec2 spot : kPlan.buySpots) {
    AddImage(page, "counter", "shop/counter", {spot.x, 385}, {400, 180});
    AddBox(page, "mat", spot + Vec2{0, 10}, {280, 80}, {theme::kCoral.highlight, theme::kFullyRound});
    AddBox(page, "mat", spot + kPlan.buyToWait + Vec2{0, 10}, {240, 70},
           {theme::kSky.highlight, theme::kFullyRound});
  }
  // One clerk to begin with, which is why AddControls starts with the first line's button alone
  // enabled.
  player.data.avatarCount = 1;
  clerks.InitAvatarManager();
  return clerks;
}

/// A button under each line, one for another clerk, and the count of those who wait outside.
void AddControls(Node& page, Ui& ui, const PlayerData& data, StoreAvatarManager& clerks,
                 const std::function<void(int)>& sendOff, std::function<int()> waitingCount) {
  std::vector<Button*> lines;
  for (int line = 0; line < QueuePlan::kLines; ++line) {
    lines.push_back(&AddButton(ui, page, fmt::format("send_off_{}", line + 1), {kPlan.buySpots[line].x, -900},
                               {400, 150}, {.label = TextId{107012}}));
    lines.back()->SetInteractable(line == 0);
    // Copying sendOff matters, as the caller's function is a temporary that is gone by the time of
    // a tap.
    lines.back()->tapped.Connect(page, [=, &clerks] {
      clerks.GetAvatar(line).SetMood(ClerkMood::Laugh);
      sendOff(line);
    });
  }
  Button& hire = AddButton(ui, page, "add_clerk", {-450, -1110}, {400, 150}, {theme::kMint, TextId{107013}});
  hire.tapped.Connect(page, [lines, &hire, &clerks, &data] {
    clerks.AvatarSlotUpgrade();
    // Relies on the upgrade having raised the count: at 2 it enables index 1, the second line.
    lines.at(data.avatarCount - 1)->SetInteractable(true);
    hire.SetInteractable(data.avatarCount < StoreAvatarManager::kPosts);
  });
  Text& outside = AddPill(page, "outside", "icons/customer", {460, -1110}, {280, 100}).text;
  // Polled ten times a second, starting at once, so neither queue has to announce a change.
  page.Every(0s, 0.1s, [&outside, waitingCount] { outside.text = std::to_string(waitingCount()); });
}

}  // namespace

void BuildWalkingQueuePage(Node& page, Game& game) {
  DebugPlayerManager& player = AddPracticePlayer(page, game);
  StoreAvatarManager& clerks = AddRoom(page, game.ui, player);
  auto& queue = page.AddChild("queue").Add<StoreCustomerController>(game.ui, player, kPlan, clerks);
  queue.InitStoreCustomerController();
  AddControls(
      page, game.ui, player.data, clerks, [&queue](int line) { queue.BuySpot(line).ExitCustomer(); },
      [&queue] { return queue.WaitingCount(); });
}

void BuildSixPlaceLinePage(Node& page, Game& game) {
  DebugPlayerManager& player = AddPracticePlayer(page, game);
  StoreAvatarManager& clerks = AddRoom(page, game.ui, player);
  auto& queue = page.AddChild("queue").Add<StoreCustomerManager>(game.ui, player, kPlan);
  AddControls(
      page, game.ui, player.data, clerks, [&queue](int line) { queue.Place(2 * line).ExitCustomer(); },
      [&queue] { return queue.WaitingCount(); });
  AddButton(game.ui, page, "call_customer", {0, -1110}, {400, 150}, {theme::kSky, TextId{107014}})
      .tapped.Connect(queue, [&queue] { queue.EntranceCustomer(); });
}

}  // namespace quillmart
