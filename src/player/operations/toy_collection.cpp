/*
 * Records which toys have been found in three parallel lists of ids, copies and levels, where one
 * place belongs to the same toy in all three. The ways to gain a toy differ in whether they give
 * experience and how many copies they add, but each ends by emitting `changed`. All copies are
 * added through `AddCopies`, which keeps the lists equally long. Experience goes on to
 * `player.progress`, which may raise the player's level.
 */
#include "player/operations/toy_collection.h"

#include "engine/core/random.h"
#include "player/debug_player_manager.h"
#include "player/record/lists.h"

namespace quillmart {
namespace {

struct Series {
  int first, last;
};

// Both ends belong to the series. The series is picked first and the toy within it second, so a
// long series has no greater share than a short one.
constexpr Series kFinishedSeries[] = {{11, 30}, {1001, 1028}, {2001, 2018}};
constexpr int kFirstResearchToy = 1;
constexpr int kMostCopiesDrawn = 4;

}  // namespace

bool ToyCollection::AddCopies(int id, int copies) {
  // Asked before `Add`, which puts the id into the list and would make every toy look known.
  const bool isNew = !CheckCollectToyByID(id);
  Stock{data.collectToyList, data.toyCollectCountList}.Add(id, copies);
  // Only a first find gets a level; a repeat keeps the one it has.
  if (isNew) data.toyCollectLvList.push_back(1);
  save.Save(data.collectToyList, data.toyCollectCountList, data.toyCollectLvList);
  return isNew;
}

bool ToyCollection::Collect(int id, int copies) {
  if (!AddCopies(id, copies)) return false;
  data.toyCountIDList.push_back(int(data.toyCountList.size()));
  data.toyCountList.push_back(0);
  save.Save(data.toyCountIDList, data.toyCountList);
  return true;
}

void ToyCollection::AddExperienceOf(int id) {
  const DtToyData* row = lookup.FindDtToyPriceByID(id);
  // Both callers come here first, so an id without a row throws before any copy is counted.
  if (!row) throw std::out_of_range(fmt::format("there is no toy {}", id));
  player.progress.UserGetToyCreateExp(*row);
}

Packet::Toy ToyCollection::ResearchToyCreateResult(
    const std::function<void(const Packet::Toy&)>& onFirstFind) {
  const Packet::Toy toy{.toyID = kFirstResearchToy, .count = 1};
  AddExperienceOf(toy.toyID);
  // `Collect` stands first in the condition, so the copy is counted even without a callback.
  if (Collect(toy.toyID, toy.count) && onFirstFind) onFirstFind(toy);
  changed.Emit(toy.toyID);
  return toy;
}

void ToyCollection::ToyTownRewardToyCreateResult(int id) {
  AddExperienceOf(id);
  if (!CheckCollectToyByID(id)) Collect(id, 1);
  changed.Emit(id);
}

Packet::Toy ToyCollection::ToyMergeResult(int toyID) {
  // Two toys 9 make a 10, while two toys 10 make a random finished toy. Only the latter kind of
  // merge is reported to the quests.
  const bool finishes = toyID >= kTopResearchToy;
  const Packet::Toy toy{.toyID = finishes ? GetRandomMergeResult() : toyID + 1, .count = 1};
  if (finishes) player.questEvent.Emit(QuestCountId::ToyMerge);
  if (Collect(toy.toyID, toy.count)) newToyMerged.Emit(toy);
  changed.Emit(toy.toyID);
  return toy;
}

int ToyCollection::GetRandomMergeResult() {
  const Series& series = random.Pick(kFinishedSeries);
  return random.Range(series.first, series.last + 1);
}

Packet::Toy ToyCollection::ToyGachaResultByID(int id) {
  const Packet::Toy toy{.toyID = id, .count = random.Range(1, kMostCopiesDrawn + 1)};
  AddCopies(id, toy.count);
  changed.Emit(id);
  return toy;
}

void ToyCollection::ToyUpgrade(int id, int lv) {
  const int place = GetToyIDIndexByToyID(id);
  // The check against `lv` stops a repeated request: once level 2 has become 3, a second call with
  // 2 does nothing.
  if (place < 0 || data.toyCollectLvList[place] != lv || !lookup.FindDtToyData(id, lv + 1)) return;
  ++data.toyCollectLvList[place];
  save.Save(data.toyCollectLvList);
  changed.Emit(id);
}

int ToyCollection::GetToyIDIndexByToyID(int id) const { return IndexOf(data.collectToyList, id); }

// The packet of a toy not yet found has level 0, which is lifted to 1 so that its first row can be
// looked up.
int ToyCollection::FindToyLvByID(int id) const { return std::max(GetToyPacketByToyID(id).lv, 1); }

const DtToyData& ToyCollection::LevelData(int id) const {
  const DtToyData* row = lookup.FindDtToyData(id, FindToyLvByID(id));
  if (!row) throw std::out_of_range(fmt::format("toy {} has no row for level {}", id, FindToyLvByID(id)));
  return *row;
}

Packet::Toy ToyCollection::GetToyPacketByToyID(int toyID) const {
  const int place = GetToyIDIndexByToyID(toyID);
  if (place < 0) return {.toyID = toyID};
  return {.toyID = toyID, .lv = data.toyCollectLvList.at(place), .count = data.toyCollectCountList.at(place)};
}

int ToyCollection::GetToyTypeCollectCount(int type) const {
  return int(std::ranges::count_if(data.collectToyList, [&](int id) {
    // An id without a row in the toy table is passed over.
    const DtToy* toy = lookup.tables.dicToy.Find(id);
    return toy && toy->type == type;
  }));
}

int ToyCollection::GetToyCountByToyID(int id) const {
  return Stock{data.toyCountIDList, data.toyCountList}.Count(id);
}

int ToyCollection::GetWorldToyCountByToyID(int id) const {
  const auto isThatToy = [&](const IntList& entry) { return entry[1] == id; };
  return GetToyCountByToyID(id) + int(std::ranges::count_if(data.researchToyList, isThatToy));
}

}  // namespace quillmart
