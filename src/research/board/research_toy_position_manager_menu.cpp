// The toy menu's actions, what else reaches into the town, and the tutorial's fingers.
#include "research/board/research_toy_keep_slot.h"
#include "research/board/research_toy_position_manager.h"
#include "research/town/research_toy_scene_logic.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr int kFirstMergedToy = 2;

}  // namespace

void ResearchToyPositionManager::ToyMenu(ToyMenuAction action, StoreResearchToy& storeResearchToy) {
  if (storeResearchToy.drag.IsBusy()) return;
  switch (action) {
    case ToyMenuAction::ToTown:
      return MoveToyToToyTown(storeResearchToy);
    case ToyMenuAction::Remove:
      // The animation has to start first, since DeleteResearchToy destroys the toy.
      storeResearchToy.ShowBomAnimation();
      return DeleteResearchToy(storeResearchToy);
    case ToyMenuAction::Info:
      return collectionWanted.Emit();
    case ToyMenuAction::ToBoard:
      return MvoeToyToStore(storeResearchToy);
  }
}

// Room is checked before the packing begins, so a refused toy stays untouched on the board. The
// callback holds the toy by reference, so the toy must live until the packing calls it.
void ResearchToyPositionManager::MoveToyToToyTown(StoreResearchToy& toy) {
  if (!toyTown || !toyTown->CheckToyTownAvailable()) return ui.notices.ShowNoticePopup(NoticeId::ToyTownFull);
  toy.PackIntoBox([this, &toy] { toyTown->ToyAddToStorageSpace(toy); });
}

void ResearchToyPositionManager::MvoeToyToStore(StoreResearchToy& toy) {
  if (!player.board.HasRoom()) return ui.notices.ShowNoticePopup(NoticeId::StoreResearchFull);
  toy.FlashAndShrink([this, &toy] { toyTown->ToyAddToResearchSpace(toy); });
}

void ResearchToyPositionManager::DeleteResearchToy(StoreResearchToy& toy) {
  // The flag tells whether the town or the board keeps this toy, and the keeper has to let go of
  // it before DestroyObj.
  toy.drag.GetToyTownFlag() ? toyTown->RemoveToy(toy) : RemoveToy(toy);
  toy.DestroyObj();
}

// The profit is worked out last, after the town has the toy and the collection has been told of
// it.
void ResearchToyPositionManager::CreateToytownBuildingRewardToy(int toyid) {
  toyTown->ToyAddToStorageBuildingRewardToy(MakeToy(toyid));
  player.collection.ToyTownRewardToyCreateResult(toyid);
  player.idleProfit.CalcLeaveProfit();
}

// Toys on the board and in the town both reload their level data before the profit is
// recalculated, so that it does not rest on old levels. The town may be absent.
void ResearchToyPositionManager::AdoptCollectionLevels() {
  for (StoreResearchToy* toy : toyList) toy->SetDtToyData();
  if (toyTown) std::ranges::for_each(toyTown->GetResearchToyList(), &StoreResearchToy::SetDtToyData);
  player.idleProfit.CalcLeaveProfit();
}

void ResearchToyPositionManager::OnMergeTutorial() {
  if (mergePointer.On()) progress.ShowTutorialDialLogueId(6, 3);
}

// The stroke runs between the slots of the first two entries in toyList. Their ids are not
// compared, and both toys must be seated, because currentSlot is dereferenced.
std::optional<GuidePointer::Stroke> ResearchToyPositionManager::MergeStroke() const {
  if (toyList.size() < 2) return std::nullopt;
  return GuidePointer::Stroke{toyList[0]->drag.currentSlot->node, toyList[1]->drag.currentSlot->node};
}

std::optional<GuidePointer::Stroke> ResearchToyPositionManager::ShowcaseStroke() const {
  if (!keepSlot || toyList.empty()) return std::nullopt;
  // Any toy ends that step, so a player who no longer has the merged one is shown another.
  const auto merged = std::ranges::find(toyList, kFirstMergedToy, &StoreResearchToy::Id);
  // The early return on an empty list is what allows front() here. The chosen toy must have a
  // current slot.
  const StoreResearchToy& toy = merged == toyList.end() ? *toyList.front() : **merged;
  return GuidePointer::Stroke{toy.drag.currentSlot->node, keepSlot->node};
}

}  // namespace quillmart
