#pragma once

#include <array>

#include "player/debug_player_manager.h"

namespace quillmart {

/// What a country gives once enough of its floors are open: a costume for each set, and two toys.
struct CountryReward {
  static constexpr int kFloorsNeeded = 4;

  static CountryReward Of(const DTHandler& dt, int buildingCode);

  /// How many of the country's floors are open.
  int OpenFloors(const PlayerData& data) const;
  bool IsEarned(const PlayerData& data) const { return OpenFloors(data) >= kFloorsNeeded; }
  /// Nothing records the taking but the first toy's place in the collection.
  bool IsTaken(const DebugPlayerManager& player) const {
    return player.collection.CheckCollectToyByID(toyIds[0]);
  }

  int buildingCode;
  std::array<int, 2> costumeIds;  ///< By avatar type.
  std::array<int, 2> toyIds;
};

}  // namespace quillmart
