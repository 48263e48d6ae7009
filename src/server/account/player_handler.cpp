/*
 * Keeps the local tallies of states and toys, and answers questions about the tables filled from
 * replies. The toy tally is three parallel lists of text, where one place means the same toy in
 * each; DataInit gives them equal length and PlaceOfToy finds the place. They are separate from
 * dicToy, which FindToyById searches.
 */
#include "server/account/player_handler.h"

#include "data/dt_handler.h"

namespace quillmart {

void PlayerHandler::DataInit() {
  account.var_name = {"lv", "gold", "clothbutton", "exp"};
  // Each named state starts at "1", not at zero.
  account.var_count.assign(account.var_name.size(), "1");
  account.toy_id.clear();
  for (const DtToy& toy : dt.tables.dicToy) account.toy_id.push_back(std::to_string(toy.Id));
  account.toy_collect_flag.assign(account.toy_id.size(), "0");
  account.toy_count.assign(account.toy_id.size(), "0");
}

void PlayerHandler::PlayerStateChange(PlayerManager::PlayerState state, int value) {
  const size_t place = size_t(state);
  // The list grows to reach a state beyond its end, filling with "0" so that the number can be
  // parsed. With four entries and state 6 it grows to seven, and a change of 5 leaves "5" there.
  if (place >= account.var_count.size()) account.var_count.resize(place + 1, "0");
  account.var_count[place] = std::to_string(account.Get_Var_Count_Value(state) + value);
}

std::optional<size_t> PlayerHandler::PlaceOfToy(const std::string& id) const {
  const auto found = std::ranges::find(account.toy_id, id);
  if (found == account.toy_id.end()) return std::nullopt;
  return found - account.toy_id.begin();
}

bool PlayerHandler::GetToyFlag(int toyID) const {
  const auto place = PlaceOfToy(std::to_string(toyID));
  // An id that is not listed counts as not collected, and the flag list is not touched.
  return place && account.toy_collect_flag[*place] != "0";
}

void PlayerHandler::PlusToy(const std::string& id) {
  const auto place = PlaceOfToy(id);
  if (!place) return;
  account.toy_collect_flag[*place] = "1";
  // The count is parsed, raised by one and written back as text, so "2" becomes "3".
  account.toy_count[*place] = std::to_string(GetToyCountByID(id) + 1);
}

int PlayerHandler::GetToyCountByID(const std::string& id) const {
  const auto place = PlaceOfToy(id);
  return place ? std::stoi(account.toy_count[*place]) : 0;
}

const Packet::Toy* PlayerHandler::FindToyById(int id) const {
  // The table is keyed by the toy's uid, so a search by toyID has to go through the rows.
  return account.dicToy.FindIf([&](const Packet::Toy& toy) { return toy.toyID == id; });
}

const Packet::Building* PlayerHandler::FindBuildingByGroupID(int groupID) const {
  return account.dicBuilding.FindIf(
      [&](const Packet::Building& building) { return building.groupID == groupID; });
}

UidTable<Packet::StoreFurniture> PlayerHandler::GetFloorFurniture(const BigInt& buildUID) const {
  UidTable<Packet::StoreFurniture> found(account.dicStoreFurniture.Name());
  for (const Packet::StoreFurniture& piece : account.dicStoreFurniture) {
    if (piece.buildingUid == buildUID) found.Put(piece.uid, piece);
  }
  return found;
}

std::vector<Packet::Floor> PlayerHandler::GetFloorList(const BigInt& buildingUid) const {
  std::vector<Packet::Floor> floors;
  std::ranges::copy_if(account.dicFloor, std::back_inserter(floors),
                       [&](const Packet::Floor& floor) { return floor.buildingUid == buildingUid; });
  return floors;
}

Packet::Floor PlayerHandler::GetFloor(const BigInt& buildingUid, int floorNum) const {
  for (const Packet::Floor& floor : GetFloorList(buildingUid)) {
    // The list holds copies, so the floor is returned by value and not as a pointer into it.
    if (floor.floor == floorNum) return floor;
  }
  return {};
}

}  // namespace quillmart
