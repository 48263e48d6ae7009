#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "data/game_enum.h"

namespace quillmart {

class SpriteLibrary;

/// Knows which sprite shows a toy, a costume piece or a floor, and answers with its name.
/// An avatar type is 0 for the girl and 1 for the boy. A costume or floor without a sprite throws.
class ResourceCache {
 public:
  explicit ResourceCache(const SpriteLibrary& sprites);

  /// Takes an image name of the toy table; an unknown one shows as the first toy.
  std::string GetToySprite(std::string_view imageName) const;
  std::string GetToyRarity(int rarity) const;

  std::string GetCostumeThumb(int avatarType, GameEnum::CostumeThumb costumeType, int costumeID) const;
  /// The piece at `position` of `owned`, the player's list for that set and part.
  std::string GetCostume(int avatarType, GameEnum::Costume part, int position,
                         std::span<const int> owned) const;
  std::string GetCostumeById(int avatarType, GameEnum::Costume part, int costumeID) const;

  /// An unknown country looks like Korea.
  std::string GetBuildingSprite(GameEnum::Building buildingType, int floorCode) const;
  /// The word for a country in sprite names: "korea".
  static std::string_view CountryName(GameEnum::Building country);

 private:
  void MakeToyDic();
  std::string Checked(std::string name) const;

  const SpriteLibrary& sprites;
  std::set<std::string, std::less<>> dicToySprite;
  mutable std::set<std::string, std::less<>> toysStandingIn;  // unknown names already warned of
};

}  // namespace quillmart
