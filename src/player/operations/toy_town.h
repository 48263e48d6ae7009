#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "player/operations/family.h"

namespace quillmart {

/// The toys that live in the town, where each stands, and the decorations. A toy is always named by its
/// position number, and keeps its position as others come and go.
class ToyTown : public Family {
 public:
  using Family::Family;

  /// Follow it with `SetToyTownPosition`.
  void GenStorageResearchToy(int positionNum, int toyID);
  /// Removes the toy together with its position.
  void DestroyStorageToy(int positionNum);
  void SetToyTownPosition(int positionNum, Vec2 position);
  /// Nothing for a toy that has not been given one.
  std::optional<Vec2> GetToytownPosition(int positionNum) const;
  /// Whether every toy has its position.
  bool IsToyTownPositionData() const {
    return data.toytownPositionList.size() == data.storageResearchList.size();
  }
  /// The lowest number that no toy has.
  int FreePositionNumber() const;
  /// Pay first. Does nothing at the last level.
  void UpgradeStorageResearchSlot();

  /// Pay first. An item counts once.
  void PurchaseDecoItem(const DT::ToyTownDecoItem& item);
  bool DecoPurchaseCheck(const DT::ToyTownDecoItem& item) const;
  /// The points of the toys alone.
  int GetAllDecoPoint() const;
  /// The points of the toys and the decorations.
  int DecoPoints() const;
  /// Whether these reach `decoCon`, with a notice when they do not.
  bool CompareDecoPoint(int decoCon) const;

  /// The toys, the decorations or the storage count. The points also follow `ToyCollection::changed`.
  Signal<> changed;
};

}  // namespace quillmart
