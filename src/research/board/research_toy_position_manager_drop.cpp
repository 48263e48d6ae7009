// What becomes of a toy that the finger carries and lets go.
#include "research/board/research_toy_keep_slot.h"
#include "research/board/research_toy_position_manager.h"
#include "research/town/research_toy_scene_logic.h"

namespace quillmart {
namespace {

constexpr Seconds kMergeTime = 0.4s;
constexpr Seconds kMergeSoundTime = 0.3s;
constexpr int kMergeTutorialStep = 3;

}  // namespace

// Two toys merge when they are different objects with the same id, that id is no higher than
// kTopResearchToy, and neither drag is busy. The address test matters because a toy carried back
// over its own slot would otherwise match itself.
bool ResearchToyPositionManager::CanMerge(const StoreResearchToy& first, const StoreResearchToy& second) {
  return &first != &second && first.Id() == second.Id() && first.Id() <= ToyCollection::kTopResearchToy &&
         !first.drag.IsBusy() && !second.drag.IsBusy();
}

void ResearchToyPositionManager::Carry(StoreResearchToy& toy, Vec2 point) {
  if (toy.drag.GetToyTownFlag()) return;
  // Outside all slots targetSlot keeps its last value, so a toy let go beyond the grid still goes
  // to the last slot it passed over.
  if (ResearchSlot* slot = SlotAt(point)) toy.drag.targetSlot = slot;
  // Worked out afresh at each move, so carrying the toy away from the keep slot clears the flag
  // again.
  toy.drag.showcaseBoxFlag = keepSlot && keepSlot->node.WorldRect().Contains(point);
  ShowHints(&toy);
  toyCarried.Emit(point);
}

// Redraws every slot's hint for the carried toy; nullptr takes all the hints and aiming animations
// away, which is how JudgeMove ends a carry.
void ResearchToyPositionManager::ShowHints(StoreResearchToy* carried) {
  using enum ResearchSlot::Hint;
  if (carried && carried->drag.GetToyTownFlag()) return;
  const bool overKeepSlot = carried && carried->drag.showcaseBoxFlag;
  if (keepSlot) keepSlot->Invite(overKeepSlot);
  for (ResearchSlot* slot : slots) {
    StoreResearchToy* resting = slot->Toy();
    const bool matches = carried && resting && CanMerge(*resting, *carried);
    // The keep slot wins over the grid: while the toy is over it, no slot is marked as aimed at,
    // although targetSlot is still set.
    const bool aimedAt = carried && !overKeepSlot && slot == carried->drag.targetSlot && !slot->IsBundle();
    slot->ShowHint(matches ? Match : aimedAt ? Target : None);
    if (!resting) continue;
    // A resting toy reacts when it both matches and is aimed at. One that already has a target is
    // left alone, so its animation does not restart at each move of the finger.
    if (!matches || !aimedAt) {
      resting->UntargetAnimation();
    } else if (!resting->GetTargetResearchToy()) {
      resting->TargetAnimation(*carried);
    }
  }
}

// The order sets who gets the toy: claimDrop may take it first, then the town for its own toys,
// then the keep slot, and last the grid. A toy without a current slot that none of them takes is
// left as it is.
void ResearchToyPositionManager::JudgeMove(StoreResearchToy& toy) {
  ShowHints(nullptr);
  if (claimDrop && toy.drag.IsDragFlag() && claimDrop(toy)) return;
  if (toy.drag.GetToyTownFlag()) return toyTown->Drop(toy);
  if (toy.drag.showcaseBoxFlag) return keepSlot->MoveWaitPosition(toy);
  if (toy.drag.currentSlot) JudgeSlot(toy);
}

void ResearchToyPositionManager::JudgeSlot(StoreResearchToy& toy) {
  ResearchSlot& own = *toy.drag.currentSlot;
  ResearchSlot* target = toy.drag.targetSlot;
  // These drops change neither the target nor the board record; the toy's own slot deals with it.
  if (!target || target == &own || !target->GetOpenState() || target->IsBundle()) return own.ClearSlot();

  StoreResearchToy* resting = target->Toy();
  // Tried before the swap, because two equal toys are never swapped. The resting toy is passed
  // first, so it survives in its slot and the carried one goes.
  if (resting && CanMerge(*resting, toy)) {
    progress.TutorialIndex(kMergeTutorialStep);
    return Merge(*resting, toy);
  }
  if (resting && (resting->drag.IsBusy() || resting->Id() == toy.Id())) return own.ClearSlot();

  // The resting toy was read above, before SetData gives its slot to the carried one; a swap then
  // seats it in the slot just emptied. The record gets the same two indexes for a plain move and
  // for a swap.
  own.Empty();
  target->SetData(toy);
  if (resting) {
    own.SetSwapResearchToy(*resting);
    ui.effects.PlaySound(EffectType::ToyJump);
  }
  player.board.ChangePositionResearchPositon(own.indexNumber, target->indexNumber);
}

void ResearchToyPositionManager::Merge(StoreResearchToy& storeResearchToy, StoreResearchToy& mergeTarget) {
  if (!CanMerge(storeResearchToy, mergeTarget)) return;
  const Packet::Toy result = player.collection.ToyMergeResult(mergeTarget.Id());
  // The id changes at once, although Upgrade follows 0.4 s later. RecordMerge writes out the ids
  // as they stand, so it has to come after this.
  storeResearchToy.SetToyId(result.toyID);
  Unseat(mergeTarget);
  RecordMerge();

  ResearchSlot& slot = *storeResearchToy.drag.currentSlot;
  slot.node.BringToFront();
  mergeTarget.node.Rename("merging_toy");
  for (StoreResearchToy* toy : {&mergeTarget, &storeResearchToy}) {
    toy->drag.DragStop();
    toy->PlaceAt(slot.node, {0, 0});
  }
  storeResearchToy.LeftMergeAni();
  mergeTarget.RightMergeAni();
  After(kMergeSoundTime, [this] { ui.effects.PlaySound(EffectType::MergeToy); });
  mergeTarget.After(kMergeTime, [&mergeTarget] { mergeTarget.DestroyObj(); });
  // The result is captured by value because this runs after Merge has returned. DragOn here ends
  // the DragStop above, once the animation time is over.
  storeResearchToy.After(kMergeTime, [&storeResearchToy, result] {
    storeResearchToy.Upgrade(result);
    storeResearchToy.drag.DragOn();
  });
}

// Looks for a partner among the toys that are being aimed, dropping the aim of those with another
// id. It returns right after the first merge, so one call makes one merge at most.
void ResearchToyPositionManager::Merge(StoreResearchToy& storeResearchToy) {
  for (StoreResearchToy* toy : toyList) {
    if (!toy->GetTargetResearchToy()) continue;
    if (toy->Id() != storeResearchToy.Id()) toy->UntargetAnimation();
    if (CanMerge(storeResearchToy, *toy) && !toy->drag.IsHeld() && !toy->CheckInBox())
      return Merge(storeResearchToy, *toy);
  }
}

// Writes the whole board anew rather than the change alone. Bundles are taken from the slots,
// under kGiftBundleId, and toys from toyList.
void ResearchToyPositionManager::RecordMerge() {
  IntRows entries;
  for (const StoreResearchToy* toy : toyList) entries.push_back({toy->GetPositionNum(), toy->Id()});
  for (const ResearchSlot* slot : slots) {
    if (slot->IsBundle()) entries.push_back({slot->indexNumber, kGiftBundleId});
  }
  player.board.MergeReserchToy(std::move(entries));
  player.idleProfit.CalcLeaveProfit();
}

}  // namespace quillmart
