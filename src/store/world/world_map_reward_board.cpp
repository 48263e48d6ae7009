/*
 * Shows the progress towards the present country's reward and which of its buttons applies.
 * BuildView creates all the pieces once, at fixed places. Init then switches them on or off and
 * sets the pictures from the player's record, so it has to run again after a move, a new floor or
 * a collected reward.
 */
#include "store/world/world_map_reward_board.h"

#include "store/world/country_cell.h"

namespace quillmart {
namespace {

constexpr TextId kGoal{105005};
constexpr TextId kSeeRewards{105006};
constexpr TextId kTaken{105007};

constexpr float kStepsY = 20;
constexpr float kButtonsY = -156;
constexpr Vec2 kButtonSize{480, 144};

// The five steps have their centres at -470, -324, -178, -32 and 114.
float StepX(int floor) { return -470 + 146 * float(floor - 1); }

/// Returns the lit faces of the steps.
std::vector<Node*> AddSteps(Ui& ui, Node& board) {
  // The track is centred on the third step and runs 584 units, from the centre of the first step
  // to that of the last.
  AddBox(board, "track", {StepX(3), kStepsY}, {StepX(5) - StepX(1), 20}, {theme::kFaintLine});
  std::vector<Node*> steps;
  for (int floor = 1; floor <= kFloorsPerBuilding; ++floor) {
    const Vec2 size{112, 112};
    Node& step = AddBox(board, "step", {StepX(floor), kStepsY}, size, theme::kSlot.Rounded(56)).node;
    // The lit face covers a plain step of the same size, so Init needs to switch just this face to
    // light or darken a step.
    steps.push_back(
        &AddBox(step, fmt::format("step_{}_lit", floor), {0, 0}, size, theme::Tile(theme::kSun, 56)).node);
    AddLabel(ui, step, "floor", std::to_string(floor), {0, 4}, {80, 70}, theme::kAmount);
  }
  return steps;
}

Image& AddToyTile(Node& board, float x) {
  return AddIcon(AddBox(board, "reward_toy", {x, kStepsY + 10}, {160, 160}, theme::kCard).node, "", {0, 4},
                 140);
}

Node& AddTakenMark(Ui& ui, Node& board) {
  // This takes the same place as the collect button; Init shows one of the two.
  const Pill mark = AddPill(board, "reward_taken", "icons/trophy", {270, kButtonsY}, {440, 110});
  mark.text.text = ui.dt.GetMtext(kTaken);
  return mark.node;
}

WorldMapRewardBoard::View BuildView(Ui& ui, Node& board) {
  board.Add<Box>(theme::kWell);
  AddLabel(ui, board, "goal", ui.dt.Format(kGoal, CountryReward::kFloorsNeeded), {60, 180}, {940, 70},
           theme::kLabel.Aligned(Align::Left));
  return {AddImage(board, "country_badge", "", {-490, 180}, {120, 120}),
          AddSteps(ui, board),
          AddImage(board, "reward_box", "props/gift_bundle",
                   {StepX(CountryReward::kFloorsNeeded) + 46, kStepsY + 62}, {96, 96})
              .node,
          {&AddToyTile(board, 290), &AddToyTile(board, 466)},
          AddButton(ui, board, "reward_list", {-270, kButtonsY}, kButtonSize, {theme::kSky, kSeeRewards}),
          AddButton(ui, board, "country_reward", {270, kButtonsY}, kButtonSize, {.label = texts::kCollect}),
          AddTakenMark(ui, board)};
}

}  // namespace

WorldMapRewardBoard::WorldMapRewardBoard(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node), view(BuildView(ui, node)), ui(ui), player(player) {}

void WorldMapRewardBoard::Init() {
  const CountryReward reward = CountryReward::Of(ui.dt, player.data.userStayBuildingID);
  const bool earned = reward.IsEarned(player.data);
  // Taking is judged by the first toy in the collection, which alone doesn't show that the floors
  // are open. Hence the reward must be earned as well before it counts as taken.
  const bool taken = earned && reward.IsTaken(player);
  for (int step = 0; step < kFloorsPerBuilding; ++step)
    view.rewardStepImageList[step]->SetActive(step < reward.OpenFloors(player.data));
  for (size_t i = 0; i < reward.toyIds.size(); ++i)
    view.rewardImages[i]->sprite = ui.ToySprite(reward.toyIds[i]);
  view.rewardBoxImage.SetActive(!earned);
  view.buildingThumbnail.sprite = CountryBadge(reward.buildingCode);
  view.rewardAlreadyGetButton.SetActive(taken);
  view.rewardButton.node.SetActive(!taken);
  // Until the reward is earned the button is visible but can't be pressed. At 3 floors the box
  // shows and the button is idle; at 4 the box goes and the button works.
  view.rewardButton.SetInteractable(earned);
}

}  // namespace quillmart
