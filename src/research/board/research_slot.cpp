/*
 * Draws one square and links it with the toy that stands on it. Both ways of seating a toy go
 * through SetData, and ClearSlot does the actual placing, so it can also bring back a toy that was
 * carried off.
 */
#include "research/board/research_slot.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr BoxStyle kLocked{Color::Hex(0x8FD7BA), 36};

}  // namespace

ResearchSlot::ResearchSlot(Node& node, int indexNumber)
    : Component(node),
      indexNumber(indexNumber),
      tile(node.Add<Box>(kLocked)),
      lockImage(AddImage(node, "lock", "props/slot_lock", {0, 2}, {96, 96}).node),
      shadowImage(AddImage(node, "star", "props/slot_star", {0, 4}, {72, 72}).node) {
  shadowImage.SetActive(false);
}

void ResearchSlot::Open() {
  open = true;
  lockImage.SetActive(false);
  shadowImage.SetActive(true);
  ShowHint(Hint::None);
}

void ResearchSlot::SetData(StoreResearchToy& toy) {
  slotResearchToy = toy;
  toy.drag.currentSlot = this;
  toy.SetPositionNum(indexNumber);
  toy.node.Rename("toy");
  // Has to follow the assignment above, because it places whichever toy the slot holds.
  ClearSlot();
}

void ResearchSlot::SetSwapResearchToy(StoreResearchToy& toy) {
  // Read before SetData moves the toy into this square, and restored afterwards, so the jump
  // starts where the toy was last seen.
  const Vec2 from = toy.node.WorldPosition();
  SetData(toy);
  node.BringToFront();
  toy.node.SetWorldPosition(from);
  tween::Jump(toy.node, node.WorldPosition(), 0.5f, 1s).Eased(Ease::OutQuad);
}

void ResearchSlot::ClearSlot() {
  if (slotResearchToy) slotResearchToy->PlaceAt(node, {0, 0});
}

void ResearchSlot::ShowHint(Hint hint) {
  if (!open) return;
  // Every call starts from the plain look, so None needs no case of its own.
  tile.style = theme::kSlot;
  if (hint == Hint::Match) tile.style = theme::Tile({theme::kSun.highlight, theme::kSun.base, {}, ""});
  if (hint == Hint::Target) tile.style = theme::Tile({theme::kSky.highlight, theme::kSky.base, {}, ""});
}

}  // namespace quillmart
