#pragma once

#include "driver/driver.h"
#include "shell/main_scene/main_scene_logic.h"

namespace quillmart {

class StoreSellSlot;

/// What the bot knows of the game: nothing that a player could not look up on some screen. It only reads.
/// Gold is reckoned roughly, in doubles.
class Outlook {
 public:
  /// A toy on the board or in the town.
  struct Piece {
    int place;
    int id;
  };

  explicit Outlook(const Driver& driver) : driver(driver) {}

  const DebugPlayerManager& Player() const { return driver.game->player; }
  const PlayerData& Record() const { return Player().data; }
  // These two need the store scene.
  Screen CurrentScreen() const;
  StoreSellSlot& Floor(int floor) const;

  double Purse() const;
  /// In gold, from the drawer.
  double PriceOfToy(int id) const;
  bool CanBuyBoardSlot() const;
  /// The index of a decoration that can be paid for.
  std::optional<int> DecorationToBuy() const;

  /// Without the gift bundles, the lowest id first.
  std::vector<Piece> BoardToys() const;
  std::optional<int> SlotOf(int id) const;
  int FreeSlots() const { return Record().researchSlotCount - int(Record().researchToyList.size()); }
  /// The highest research toy found so far.
  int BestToy() const;
  int Copies(int id) const { return Player().collection.GetCollectToyCountByToyID(id); }
  std::optional<int> ToyToLevelUp() const;

  /// The fewest decoration points first.
  std::vector<Piece> TownToys() const;
  int PointsOf(int id) const { return Player().collection.LevelData(id).DecoPoint; }
  int RoomInTown() const { return Record().toyResident - int(Record().storageResearchList.size()); }

  // Floors are numbered through all countries, from 1.
  static int CountryOf(int floor) { return (floor - 1) / kFloorsPerBuilding + 1; }
  std::optional<int> FloorToOpen() const;
  std::optional<int> FloorWithoutClerk() const;
  std::optional<int> CountryWithReward() const;
  /// Where there is something to do, or else the newest one with a clerk.
  int CountryToBeIn() const;

 private:
  const DTManager& Tables() const { return driver.game->tables; }

  const Driver& driver;
};

inline bool IsFinishedToy(int id) { return id > ToyCollection::kTopResearchToy; }

}  // namespace quillmart
