/*
 * Keeps the toys that live in the town: it restores them from the player's data, takes them in
 * from the board, moves them when they are dropped and hands them back. Each toy has a town number
 * under which the player's data holds its id and position, while `researchToyList` holds the toy
 * objects themselves. A position must be stored before `Stand` runs, because `Stand` reads it from
 * there.
 */
#include "research/town/research_toy_scene_logic.h"

#include "engine/scene/world.h"
#include "shell/ui/effects.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

/// Where a toy may stand: on the grass, clear of the bars and buttons.
constexpr Rect kReach{{-610, -950}, {610, 480}};

// The lawn's places for newcomers, in staggered rows.
constexpr int kLawnPlaces = 28;
constexpr int kLawnColumns = 4;
// Place 5 is row 1, column 1: x = -295 + 184 + 40 = -71 and y = 230 - 148 = 82.
constexpr Vec2 kFirstLawnPlace{-295, 230};
constexpr Vec2 kLawnPitch{184, -148};
constexpr float kLawnStagger = 40;
/// A toy this close to a place takes it up.
constexpr float kElbowRoom = 140;

/// The places where a newcomer would hide nobody; all of them once the lawn is full.
std::vector<Vec2> SpawnPoints(const std::vector<StoreResearchToy*>& residents) {
  std::vector<Vec2> all, vacant;
  for (int index = 0; index < kLawnPlaces; ++index) {
    const int row = index / kLawnColumns;
    const Vec2 place =
        kFirstLawnPlace + kLawnPitch * Vec2{index % kLawnColumns, row} + Vec2{row % 2 * kLawnStagger, 0};
    // Neighbouring places are about 153 apart or more, so a toy exactly on one place takes up only
    // that one. A toy dropped between two can take up both.
    const auto isNear = [&](auto* toy) { return glm::distance(toy->node.position, place) < kElbowRoom; };
    all.push_back(place);
    if (std::ranges::none_of(residents, isNear)) vacant.push_back(place);
  }
  return vacant.empty() ? all : vacant;
}

}  // namespace

ResearchToySceneLogic::ResearchToySceneLogic(Node& node, Ui& ui, DebugPlayerManager& player,
                                             ResearchToyPositionManager& board)
    : Component(node), ui(ui), player(player), board(board), view(BuildView(node, ui)) {
  board.toyTown = *this;
  // Asked once before the loop, which stores positions itself and could change the answer for
  // later entries.
  const bool hasPositions = player.town.IsToyTownPositionData();
  for (const IntList& entry : player.data.storageResearchList) {
    // `entry[0]` is the town number and `entry[1]` the toy's id. `Adopt` lists each toy, so the
    // next choice already avoids it.
    if (!hasPositions) player.town.SetToyTownPosition(entry[0], ChooseSpawnPoint());
    Adopt(board.MakeToy(entry[1]), entry[0]);
  }
  for (const int index : player.data.purchaseDecoItemList) view.decoObjectList.at(index)->SetActive(true);
  UpdateResidentUI();
  player.town.changed.Connect(*this, [this] { UpdateResidentUI(); });
  view.shopButton.tapped.Connect(*this, [this] { shopWanted.Emit(); });
}

// `SpawnPoints` never returns an empty list. With one place left, the `max` makes the upper bound
// 1 instead of 0.
Vec2 ResearchToySceneLogic::ChooseSpawnPoint() const {
  const std::vector<Vec2> genPositionList = SpawnPoints(researchToyList);
  // The last one is kept for when there is no other.
  return genPositionList[node.world.random.Range(0, std::max(int(genPositionList.size()) - 1, 1))];
}

void ResearchToySceneLogic::Adopt(StoreResearchToy& toy, int positionNum) {
  toy.SetPositionNum(positionNum);
  toy.InFlagOff();
  toy.drag.ToyTown(true);
  // The box that swallowed the toy turned its input off.
  toy.drag.DragOn();
  toy.front = &view.front;
  toy.node.Rename(fmt::format("town_toy_{}", positionNum));
  researchToyList.push_back(&toy);
  Stand(toy);
}

void ResearchToySceneLogic::Stand(StoreResearchToy& toy) {
  const Vec2 place =
      glm::clamp(player.town.GetToytownPosition(toy.GetPositionNum()).value(), kReach.min, kReach.max);
  toy.PlaceAt(view.ground, place);
  // What stands further down stands in front.
  const auto isBehind = [&](const auto& other) {
    return other.get() != &toy.node && other->position.y >= place.y;
  };
  // With neighbours at y 200, 50 and -100, a toy placed at 50 gets index 2: behind the lowest one,
  // in front of the other two.
  toy.node.SetSiblingIndex(std::ranges::count_if(view.ground.Children(), isBehind));
}

void ResearchToySceneLogic::ToyAddToStorageSpace(StoreResearchToy& toy) {
  if (!CheckToyTownAvailable()) {
    ui.notices.ShowNoticePopup(NoticeId::ToyTownFull);
    return toy.ReturnToy();
  }
  board.RemoveToy(toy);
  ToyAddToStorageBuildingRewardToy(toy);
}

void ResearchToySceneLogic::ToyAddToStorageBuildingRewardToy(StoreResearchToy& toy) {
  const int number = player.town.FreePositionNumber();
  player.town.GenStorageResearchToy(number, toy.Id());
  player.town.SetToyTownPosition(number, ChooseSpawnPoint());
  Adopt(toy, number);
}

void ResearchToySceneLogic::ToyAddToResearchSpace(StoreResearchToy& toy) {
  // Needed first, because a toy that finds no free slot stays in the town and must be movable
  // again.
  toy.drag.DragOn();
  if (!board.ResearchToySlotCheck()) return Stand(toy);
  RemoveToy(toy);
  board.ShiftToy(toy);
}

void ResearchToySceneLogic::RemoveToy(StoreResearchToy& toy) {
  std::erase(researchToyList, &toy);
  toy.drag.ToyTown(false);
  player.town.DestroyStorageToy(toy.GetPositionNum());
}

void ResearchToySceneLogic::Drop(StoreResearchToy& toy) {
  const Vec2 place = glm::clamp(view.ground.ToLocal(toy.node.WorldPosition()), kReach.min, kReach.max);
  // `dropped` is emitted before the drag flag is cleared, so the flag still tells a drag from a
  // tap here. After a tap the stored position is unchanged, and `Stand` undoes the lift.
  if (toy.drag.IsDragFlag()) player.town.SetToyTownPosition(toy.GetPositionNum(), place);
  Stand(toy);
}

void ResearchToySceneLogic::ShowDecoItem(int index) {
  Node& decoration = *view.decoObjectList.at(index);
  decoration.SetActive(true);
  Pop(decoration);
  ShowBurst(view.front, decoration.position, 2);
}

void ResearchToySceneLogic::UpdateResidentUI() {
  view.toyCountText.text =
      fmt::format("{0} / {1}", player.data.storageResearchList.size(), player.data.toyResident);
  view.emptyHint.SetActive(player.data.storageResearchList.empty());
}

}  // namespace quillmart
