#include "data/resource_cache.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/draw/sprite_library.h"

namespace quillmart {

ResourceCache::ResourceCache(const SpriteLibrary& sprites) : sprites(sprites) { MakeToyDic(); }

void ResourceCache::MakeToyDic() {
  for (const std::string& name : sprites.Names())
    if (name.starts_with("toy/")) dicToySprite.insert(name);
}

std::string ResourceCache::GetToySprite(std::string_view imageName) const {
  if (dicToySprite.contains(imageName)) return std::string(imageName);
  // The stand-in keeps the screen whole; the warning says which drawing is missing.
  if (!imageName.empty() && toysStandingIn.emplace(imageName).second) {
    Log::Warning("there is no toy sprite \"{}\"; toy/1 stands in for it", imageName);
  }
  return "toy/1";
}

std::string ResourceCache::GetToyRarity(int rarity) const {
  // Any rarity other than 2 or 3 takes the first icon, so 0 and 7 both give "icons/rarity_1".
  return fmt::format("icons/rarity_{}", rarity == 2 || rarity == 3 ? rarity : 1);
}

std::string ResourceCache::GetCostumeThumb(int avatarType, GameEnum::CostumeThumb costumeType,
                                           int costumeID) const {
  using enum GameEnum::CostumeThumb;
  const char* piece = costumeType == Hair ? "hair" : costumeType == Cloth ? "cloth" : "shoes";
  return Checked(fmt::format("doll/{}/{}/thumb_{}", avatarType == 0 ? "girl" : "boy", costumeID, piece));
}

std::string ResourceCache::GetCostume(int avatarType, GameEnum::Costume part, int position,
                                      std::span<const int> owned) const {
  // `std::ssize` is signed like `position`, so the comparison is sound for negative numbers too.
  // With 3 pieces owned, 0 to 2 pass.
  if (position < 0 || position >= std::ssize(owned))
    throw std::out_of_range(fmt::format("no costume is owned at position {}", position));
  return GetCostumeById(avatarType, part, owned[position]);
}

std::string ResourceCache::GetCostumeById(int avatarType, GameEnum::Costume part, int costumeID) const {
  // The order must match `GameEnum::Costume`, whose value is the index here: Hair is 0 and gives
  // "back_hair".
  constexpr std::array kLayers{"back_hair", "face", "arm", "cloth", "leg"};
  // The cast turns a negative value into a huge one, so this single test covers both ends.
  if (size_t(part) >= kLayers.size()) return "";
  return Checked(
      fmt::format("doll/{}/{}/{}", avatarType == 1 ? "boy" : "girl", costumeID, kLayers[size_t(part)]));
}

std::string ResourceCache::GetBuildingSprite(GameEnum::Building buildingType, int floorCode) const {
  return Checked(fmt::format("building/{}_{}", CountryName(buildingType), floorCode));
}

std::string_view ResourceCache::CountryName(GameEnum::Building country) {
  switch (country) {
    case GameEnum::Building::America:
      return "america";
    case GameEnum::Building::Germany:
      return "germany";
    case GameEnum::Building::Netherlands:
      return "netherlands";
    // Also catches numbers that are no enumerator, such as a 9 cast from a table.
    default:
      return "korea";
  }
}

std::string ResourceCache::Checked(std::string name) const {
  if (!sprites.Contains(name)) throw std::out_of_range("there is no sprite " + name);
  return name;
}

}  // namespace quillmart
