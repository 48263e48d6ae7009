/*
 * Puts toys and gift bundles on the board and takes them off, keeping three things in step: the
 * slots, the list of seated toys and the player's record. MakeToy creates a toy and wires its
 * signals, Seat ties it to a slot and Unseat undoes that. Neither of these two touches the record,
 * so their callers update it themselves. The constructor is the exception: it seats toys from
 * entries that are already there.
 */
#include "research/board/research_toy_position_manager.h"

#include "engine/motion/tween.h"
#include "shell/ui/effects.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr int kMostBundles = 5;

}  // namespace

ResearchToyPositionManager::ResearchToyPositionManager(Node& node, Node& front, Ui& ui,
                                                       DebugPlayerManager& player, ProgressLink& progress)
    : Component(node),
      front(front),
      ui(ui),
      player(player),
      progress(progress),
      slots(BuildView(node)),
      mergePointer(front.AddChild("merge_pointer").Add<GuidePointer>([this] { return MergeStroke(); })),
      showcasePointer(front.AddChild("keep_pointer").Add<GuidePointer>([this] { return ShowcaseStroke(); })) {
  for (ResearchSlot* slot : slots) {
    if (slot->indexNumber < player.data.researchSlotCount) slot->Open();
  }
  // An entry holds the slot first and the id second. An id below the bundle's puts nothing on the
  // square.
  for (const IntList& entry : player.data.researchToyList) {
    if (entry[1] == kGiftBundleId) LayBundle(entry[0]);
    if (entry[1] > kGiftBundleId) Seat(MakeToy(entry[1]), entry[0]);
  }
}

void ResearchToyPositionManager::InitSlot() {
  for (ResearchSlot* slot : slots) {
    // Slots that are open already are passed over, so only new ones get the burst. With a count of
    // 5, indexes 0 to 4 end up open.
    if (slot->GetOpenState() || slot->indexNumber >= player.data.researchSlotCount) continue;
    slot->Open();
    ShowBurst(front, front.ToLocal(slot->node.WorldPosition()));
  }
}

bool ResearchToyPositionManager::ResearchToySlotCheck() const {
  if (!player.board.HasRoom()) ui.notices.ShowNoticePopup(NoticeId::ResearchBoardFull);
  return player.board.HasRoom();
}

int ResearchToyPositionManager::GetAvailPositionNumber() const {
  const auto found = std::ranges::find_if(slots, &ResearchSlot::IsFree);
  return found == slots.end() ? -1 : (*found)->indexNumber;
}

StoreResearchToy& ResearchToyPositionManager::MakeToy(int id) {
  auto& toy = front.AddChild("toy").Add<StoreResearchToy>(front, ui, player, id);
  // These handlers sit on the toy's own signals, so the toy they refer to is there whenever they
  // run.
  toy.drag.pickedUp.Connect(*this, [this, &toy] { ShowHints(&toy); });
  toy.drag.carried.Connect(*this, [this, &toy](Vec2 point) { Carry(toy, point); });
  toy.drag.dropped.Connect(*this, [this, &toy] { JudgeMove(toy); });
  toy.menuChosen.Connect(*this, [this, &toy](ToyMenuAction action) { ToyMenu(action, toy); });
  toy.coinThrown.Connect(*this, [this](Vec2 from) { coinThrown.Emit(from); });
  return toy;
}

void ResearchToyPositionManager::Seat(StoreResearchToy& toy, int slot) {
  // A toy taken over from elsewhere may still point to another layer.
  toy.front = &front;
  GetResearchSlot(slot).SetData(toy);
  toyList.push_back(&toy);
}

void ResearchToyPositionManager::Unseat(StoreResearchToy& toy) {
  // Removing a toy in the middle of a drag would otherwise leave the slots coloured.
  if (toy.drag.IsHeld()) ShowHints(nullptr);
  // The toy must be seated, for the slot pointer is used without a test. It is null afterwards,
  // which marks the toy as belonging nowhere.
  std::exchange(toy.drag.currentSlot, nullptr)->Empty();
  std::erase(toyList, &toy);
}

StoreResearchToy& ResearchToyPositionManager::PlaceNewToy(int slot, int id) {
  StoreResearchToy& toy = MakeToy(id);
  Seat(toy, slot);
  player.board.GenResearchToy(slot, id);
  // Comes last, when both the board and the record hold the new toy.
  player.idleProfit.CalcLeaveProfit();
  return toy;
}

StoreResearchToy& ResearchToyPositionManager::CreateResearch(int positionNum) {
  const Packet::Toy result = player.collection.ResearchToyCreateResult(
      [this](const Packet::Toy& found) { newToyCreated.Emit(found); });
  return PlaceNewToy(positionNum, result.toyID);
}

bool ResearchToyPositionManager::TouchCreateResearch() {
  const int slot = GetAvailPositionNumber();
  // The room check stands first so that its notice appears even if no free slot was found.
  if (!ResearchToySlotCheck() || slot < 0) return false;
  CreateResearch(slot).ShowBomAnimation();
  return true;
}

bool ResearchToyPositionManager::TouchCreateInstanceResearch(int id) {
  const int slot = GetAvailPositionNumber();
  if (!ResearchToySlotCheck() || slot < 0) return false;
  PlaceNewToy(slot, id).ShowBomAnimation();
  return true;
}

bool ResearchToyPositionManager::ShiftToy(StoreResearchToy& toy) {
  const int slot = GetAvailPositionNumber();
  if (!ResearchToySlotCheck() || slot < 0) return false;
  Seat(toy, slot);
  player.board.GenResearchToy(slot, toy.Id());
  return true;
}

BundleObj& ResearchToyPositionManager::LayBundle(int slot) {
  Node& square = GetResearchSlot(slot).node;
  auto& bundle = square.AddChild("bundle", {0, 0}, square.size).Add<BundleObj>(front, slot);
  GetResearchSlot(slot).SetData(bundle);
  // The toy goes to the bundle's own square without a search or a room check, since the bundle has
  // left it by the time this runs.
  bundle.opened.Connect(*this, [this, slot] { CreateResearch(slot); });
  return bundle;
}

bool ResearchToyPositionManager::CreateBundle() {
  const int slot = GetAvailPositionNumber();
  // With four bundles lying there a fifth is still laid; with five the answer is false.
  if (std::ranges::count_if(slots, &ResearchSlot::IsBundle) >= kMostBundles || !player.board.HasRoom() ||
      slot < 0)
    return false;
  BundleObj& bundle = LayBundle(slot);
  bundle.DropIn();
  if (checkBundleTutorial && checkBundleTutorial()) bundle.OnTutorial();
  player.board.GenFeverTime(slot, kGiftBundleId);
  return true;
}

void ResearchToyPositionManager::RemoveToy(StoreResearchToy& toy) {
  // A toy without a slot has been taken off already, so a second call does nothing.
  if (!toy.drag.currentSlot) return;
  Unseat(toy);
  // Unseat leaves the toy's position number alone, so it still names the right entry.
  player.board.DestroyReserchToy(toy.GetPositionNum());
}

void ResearchToyPositionManager::RemoveToy(const std::vector<Handle<StoreResearchToy>>& toys) {
  // Handles let a toy that has gone in the meantime be skipped.
  for (const Handle<StoreResearchToy>& toy : toys) {
    if (toy) DeleteResearchToy(*toy);
  }
}

StoreResearchToy* ResearchToyPositionManager::SellResearchToy(int id, Vec2 boxMouth) {
  // A busy toy is passed over, so an equal one further down the list can go in its place.
  const auto found =
      std::ranges::find_if(toyList, [id](auto* toy) { return toy->Id() == id && !toy->drag.IsBusy(); });
  if (found == toyList.end()) return nullptr;
  StoreResearchToy& toy = **found;
  Unseat(toy);
  player.board.RemoveResearchToyByPositionNum(toy.GetPositionNum());
  toy.drag.DragStop();
  // Moves the toy from its square to the front layer at the same spot on the screen, so that the
  // jump to the box starts without a visible shift.
  toy.PlaceAt(front, front.ToLocal(toy.node.WorldPosition()));
  tween::Jump(toy.node, boxMouth, 1, 0.6s);
  return &toy;
}

}  // namespace quillmart
