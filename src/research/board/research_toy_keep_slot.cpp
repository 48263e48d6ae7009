/*
 * Takes a toy into the basket: the drag ends, the tutorial is told, and a routine flies the toy
 * in, announces it and removes it from the board.
 */
#include "research/board/research_toy_keep_slot.h"

#include "engine/motion/tween.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kKeep{103001};
constexpr Vec2 kBasketSize{360, 340};
constexpr Vec2 waitPosition{0, 30};

}  // namespace

ResearchToyKeepSlot::ResearchToyKeepSlot(Node& node, Ui& ui, ResearchToyPositionManager& board,
                                         ProgressLink& progress)
    : Component(node),
      board(board),
      progress(progress),
      basket(AddImage(node, "basket", "props/keep_basket", {0, 0}, kBasketSize).node),
      positionObj(AddImage(basket, "keep_marker", "props/keep_arrow", {0, 46}, {104, 104}).node) {
  node.size = kBasketSize + Vec2{40, 0};
  Node& label =
      AddBox(basket, "keep_label", {0, -128}, {190, 72}, theme::kPill.Filled(theme::kCream.base)).node;
  AddLabel(ui, label, "label", kKeep, {0, 2}, {160, 56});
  board.keepSlot = *this;
}

void ResearchToyKeepSlot::Invite(bool value) {
  // Acts only on a change, so repeated calls during one hover start no new tween.
  if (std::exchange(inviting, value) != value) tween::Scale(basket, value ? 1.12f : 1, 0.1s);
}

void ResearchToyKeepSlot::MoveWaitPosition(StoreResearchToy& toy) {
  toy.drag.DragStop();
  progress.TutorialIndex(6);
  progress.ShowTutorialDialLogueId(10, 7);
  StartRoutine(Keep(toy));
}

// Takes a handle because the toy may be gone after the wait. The move fills the first 0.2 s and
// the shrinking the next 0.2 s, which makes up the 0.4 s waited.
Routine ResearchToyKeepSlot::Keep(Handle<StoreResearchToy> toy) {
  ++keeping;
  positionObj.SetActive(false);
  const Vec2 mouth = board.front.ToLocal(node.WorldPosition()) + waitPosition;
  tween::Move(toy->node, mouth, 0.2s).Eased(Ease::InBack);
  tween::Scale(toy->node, 0.2f, 0.2s).Delayed(0.2s);
  co_await Wait(0.4s);
  if (toy) {
    toyKept.Emit(*toy);
    ShowBurst(board.front, mouth);
    Pop(basket);
    board.RemoveToy(*toy);
    toy->DestroyObj();
  }
  co_await Wait(0.5s);
  // Several toys may be flying in at once; the arrow returns only when the last routine brings the
  // count to 0.
  positionObj.SetActive(--keeping == 0);
}

}  // namespace quillmart
