/*
 * Builds the pill with a count, a slash and a limit, and keeps its numbers current. The base class
 * lays out the parts and writes the numbers. The two derived classes each tie it to one list and
 * its limit in the player's data, and redraw on a changed signal.
 */
#include "research/board/count_display.h"

namespace quillmart {
namespace {

Node& AddPlate(Node& node, std::string icon) {
  node.size = CountDisplay::kSize;
  node.Add<Box>(theme::kPill);
  AddIcon(node, std::move(icon), {-124, 0}, 84);
  AddText(node, "slash", {2, 2}, {24, 56}, theme::kSmall).text = "/";
  Node& plus = AddBox(node, "plus", {121, 0}, {76, 76}, theme::Tile(theme::kMint, theme::kFullyRound)).node;
  AddIcon(plus, "icons/plus", {0, 2}, 52);
  return node;
}

}  // namespace

CountDisplay::CountDisplay(Node& node, Ui& ui, std::string icon)
    : Component(node),
      button(MakeButton(ui, AddPlate(node, std::move(icon)))),
      currentToyCountText(AddText(node, "toy_count", {-44, 2}, {72, 60}, theme::kBadgeText.Sized(46))),
      maxToyCountText(AddText(node, "slot_count", {48, 2}, {64, 60})) {}

void CountDisplay::Show(int count, int limit) {
  currentToyCountText.text = std::to_string(count);
  // Reaching the limit already counts as full: 3 of 4 is white, 4 of 4 is coral.
  currentToyCountText.style.color = count < limit ? theme::kWhite : theme::kCoral.base;
  maxToyCountText.text = std::to_string(limit);
}

ResearchToyCountDisplay::ResearchToyCountDisplay(Node& node, Ui& ui, DebugPlayerManager& player)
    : CountDisplay(node, ui, "icons/board_slots") {
  const auto update = [this, &data = player.data] {
    Show(int(data.researchToyList.size()), data.researchSlotCount);
  };
  player.board.changed.Connect(*this, update);
  // The signal reports only later changes, so the first numbers are written here.
  update();
}

StorageResearchToyCountDisplay::StorageResearchToyCountDisplay(Node& node, Ui& ui, DebugPlayerManager& player)
    : CountDisplay(node, ui, "icons/box") {
  // Holds the data by reference, so each call reads the present size and limit.
  const auto update = [this, &data = player.data] {
    Show(int(data.storageResearchList.size()), data.storageResearchSlotCount);
  };
  player.town.changed.Connect(*this, update);
  update();
}

}  // namespace quillmart
