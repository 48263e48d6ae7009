/*
 * Sizes a popup around a scrolling list from the number of rows to show, and dresses rows as
 * cards.
 */
#include "shell/rewards/list_popup.h"

namespace quillmart {
namespace {

constexpr float kGap = 16, kAboveList = 122, kBelowList = 62;

// Each row counts with one gap: 6.4 rows give 6.4 * 286 = 1830.4 and show part of a seventh.
Vec2 WindowSize(float rows) { return {ListPopup::kRowSize.x + 44, rows * (ListPopup::kRowSize.y + kGap)}; }

}  // namespace

// The list sits (62 - 122) / 2 = -30 off centre, which leaves 122 above it and 62 below.
ListPopup::ListPopup(Node& node, Ui& ui, TextId heading, float rowsInView)
    : PopupController(
          node, ui, {.title = heading, .size = WindowSize(rowsInView) + Vec2{116, kAboveList + kBelowList}}),
      list(body.AddChild("list", {0, (kBelowList - kAboveList) / 2}, WindowSize(rowsInView))
               .Add<ScrollView_V>(kRowSize, Vec2{kGap})) {}

Image& ListPopup::DressRow(Node& row, std::string sprite) {
  row.Add<Box>(theme::kCard);
  Node& plate = AddBox(row, "plate", {-445, 4}, {176, 176}, {theme::kSun.highlight, theme::kFullyRound}).node;
  return AddIcon(plate, std::move(sprite), {0, 0}, 132);
}

}  // namespace quillmart
