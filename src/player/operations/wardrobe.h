#pragma once

#include "data/game_enum.h"
#include "player/operations/family.h"

namespace quillmart {

/// The owned costume pieces of the two sets. Outfits point into these lists, so they only ever grow.
class Wardrobe : public Family {
 public:
  using Family::Family;

  enum class Sex { Girl, Men };
  enum class Grade { N = 1, R, U };
  /// Also the `CostumeType` of the costume table.
  enum class PartsOption { Hair = 1, Cloth, Shoes };

  /// The costume ids of the pieces that a layer of the doll is drawn from.
  const IntList& Owned(int avatarType, GameEnum::Costume part) const;

  /// Adds a random piece of the boxes, and answers with its costume id.
  int MakeCostumePart(Sex sex, Grade grade, PartsOption partsOption);
  /// Adds every piece of one costume to the girl's (0) or the boy's (1) set.
  void MakeCostumeSet(int sex, int costumeID);
  void SaveCostume(int avatarType);

  /// Whether the avatar wears the hair, cloth or shoes at that position of its set.
  static bool CheckEquipCurrentAvatar(const Packet::Avatar& avatar, GameEnum::Costume costumeType, int index);
  /// Whether another clerk of the same set does.
  bool CheckEquipSomeoneAvatar(GameEnum::Costume costumeType, int index, const Packet::Avatar& avatar) const;

  Signal<> changed;
};

}  // namespace quillmart
