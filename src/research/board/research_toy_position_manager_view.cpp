/*
 * Lays out the board as a grid of slots, five to a row, and finds the slot under a point; both use
 * the same pitch, so what is drawn and what is hit stay in step.
 */
#include "research/board/research_toy_position_manager.h"

namespace quillmart {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kPitch{224, 198};
constexpr Vec2 kFirstSlot{-448, 303};
constexpr BoxStyle kFrame{Color::Hex(0xF9D7A6), 68, theme::kInk, 8, theme::kWood, 16};
constexpr BoxStyle kFelt{theme::kMint.base, 46, theme::kInk, 5};

}  // namespace

std::vector<ResearchSlot*> ResearchToyPositionManager::BuildView(Node& node) {
  node.size = kSize;
  node.Add<Box>(kFrame);
  AddBox(node, "felt", {0, 6}, kSize - Vec2{46, 58}, kFelt);
  std::vector<ResearchSlot*> slots;
  for (int index = 0; index < kBoardSlots; ++index) {
    // Rows run downwards, hence the minus. Index 7 is column 2, row 1: x = -448 + 2 * 224 = 0 and
    // y = 303 - 198 = 105.
    const Vec2 place = kFirstSlot + kPitch * Vec2{index % kColumns, -(index / kColumns)};
    slots.push_back(&node.AddChild(fmt::format("slot_{}", index), place, StoreResearchToy::kSize)
                         .Add<ResearchSlot>(index));
  }
  return slots;
}

ResearchSlot* ResearchToyPositionManager::SlotAt(Vec2 point) const {
  // The gaps count too, half to each neighbour.
  const Vec2 local = node.ToLocal(point);
  // Tested in the board's own coordinates, where the slot positions are given. No hit gives
  // nullptr, which Carry relies on.
  const auto found = std::ranges::find_if(
      slots, [&](auto* slot) { return Rect::Around(slot->node.position, kPitch).Contains(local); });
  return found == slots.end() ? nullptr : *found;
}

}  // namespace quillmart
