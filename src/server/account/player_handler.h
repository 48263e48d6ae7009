#pragma once

#include "server/account/player_manager.h"

namespace quillmart {

class DTHandler;

/// Fills the server's copy of the account from replies, and answers questions about it.
class PlayerHandler {
 public:
  /// How many customers the stage game has: a few, or hundreds.
  enum class GameMode { Stage, Infinity };

  PlayerHandler(PlayerManager& account, const DTHandler& dt) : account(account), dt(dt) {}

  // Each replaces what an earlier reply brought. A bad or repeated entry throws `BadReply`, and the entries
  // before it stay.
  void DataInit(const JsonValue& reply);
  void OwnCurrency(const JsonValue& reply);
  void AvatarDataInit(const JsonValue& reply);
  void ToyDataInit(const JsonValue& reply);
  void BuildingDataInit(const JsonValue& reply);
  void FloorDataInit(const JsonValue& reply);
  void PostMailDataInit(const JsonValue& reply);
  void FurnitureDataInit(const JsonValue& reply);
  void CostumeDataInit(const JsonValue& reply);
  void GameUpdateOwnCurrency(const JsonValue& currencies);
  static Packet::Customer ReadCustomer(const JsonValue& record);

  /// Starts the states afresh, and lists every toy of the catalogue with none collected.
  void DataInit();
  void PlayerStateChange(PlayerManager::PlayerState state, int value);
  bool GetToyFlag(int toyID) const;
  /// An id that is not listed changes nothing.
  void PlusToy(const std::string& id);
  int GetToyCountByID(const std::string& id) const;

  // Null when there is none. What they point to lasts until the next download.
  const Packet::Toy* FindToyById(int id) const;
  const Packet::Building* FindBuildingByGroupID(int groupID) const;
  UidTable<Packet::StoreFurniture> GetFloorFurniture(const BigInt& buildUID) const;
  std::vector<Packet::Floor> GetFloorList(const BigInt& buildingUid) const;
  /// An empty record when there is none.
  Packet::Floor GetFloor(const BigInt& buildingUid, int floorNum) const;

  // The server's gold in short, such as "1.2M": from the currency table, and from the gold list.
  std::string GetGoldStringValue() const;
  std::string GetGoldString() const;

  GameMode gameMode = GameMode::Infinity;

 private:
  std::optional<size_t> PlaceOfToy(const std::string& id) const;
  void LogFirst(const JsonValue& reply, std::string_view label, std::string_view field) const;

  PlayerManager& account;
  const DTHandler& dt;
};

}  // namespace quillmart
