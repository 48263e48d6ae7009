#pragma once

#include <functional>

#include "player/operations/family.h"

namespace quillmart {

/// The toys that the player has found, with the copies and the level of each.
class ToyCollection : public Family {
 public:
  using Family::Family;

  /// The highest research level; two of these merge into a finished toy.
  static constexpr int kTopResearchToy = 10;

  /// Counts a newly created toy 1, with its experience. `onFirstFind` runs for the very first.
  Packet::Toy ResearchToyCreateResult(const std::function<void(const Packet::Toy&)>& onFirstFind = {});
  /// A country's reward: always its experience, but a copy only if the toy is new.
  void ToyTownRewardToyCreateResult(int id);
  /// Counts what two toys of this id merge into, and answers with it.
  Packet::Toy ToyMergeResult(int toyID);
  int GetRandomMergeResult();
  /// Adds one to four copies.
  Packet::Toy ToyGachaResultByID(int id);
  /// Raises the toy's level if it is `lv` and there is a higher one.
  void ToyUpgrade(int id, int lv);

  bool CheckCollectToyByID(int id) const { return GetToyIDIndexByToyID(id) >= 0; }
  /// -1 for a toy not yet found.
  int GetToyIDIndexByToyID(int id) const;
  int GetCollectToyCountByToyID(int id) const { return GetToyPacketByToyID(id).count; }
  /// 1 for a toy not yet found.
  int FindToyLvByID(int id) const;
  /// The toy's row at that level. Throws for an id that is no toy.
  const DtToyData& LevelData(int id) const;
  /// Level and count are 0 for a toy not yet found.
  Packet::Toy GetToyPacketByToyID(int toyID) const;
  int GetToyTypeCollectCount(int type) const;
  int GetToyCountByToyID(int id) const;
  /// The same plus those on the research board.
  int GetWorldToyCountByToyID(int id) const;

  Signal<int> changed;                      ///< With the toy's id.
  Signal<const Packet::Toy&> newToyMerged;  ///< A merge has made a first find.

 private:
  /// True for a first find.
  bool AddCopies(int id, int copies);
  /// A first find by any way but the draw also gets an entry in the count lists.
  bool Collect(int id, int copies);
  void AddExperienceOf(int id);
};

}  // namespace quillmart
