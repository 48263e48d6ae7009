#pragma once

#include <vector>

#include "data/big_int.h"
#include "data/rows/production_rows.h"
#include "data/rows/toy_rows.h"

/// Plain records that the player model and the server's copy of the account hand to the views. Changing
/// one changes nothing in the player's record.
namespace quillmart::Packet {

/// A clerk. The wear fields are positions in the owned lists of the clerk's set, not costume ids.
struct Avatar {
  static constexpr size_t kRowLength = 13;

  /// The stored form. A row has `kRowLength` values at least.
  static Avatar FromRow(const std::vector<int>& row);
  std::vector<int> ToRow() const;

  int uid = 0;         ///< The server's id.
  int avatarType = 0;  ///< 0 girl, 1 boy.
  int _uid = 0;
  int avatarID = 0;
  int faceWear = 0;
  int backHairWear = 0;
  int contenance = 0;
  int clothWerar = 0;
  int legWear = 0;
  int lv = 0;
  int building_uid = 0;  ///< Country code.
  int floor_uid = 0;     ///< Sell slot code.
  int index = 0;
  int stamina = 0;
  int breakTimeCount = 0;  ///< Game minutes of rest left.

  bool operator==(const Avatar&) const = default;
};

struct Building {
  BigInt uid;
  int _uid = 0;
  int groupID = 0;
  int lv = 0;
  BigInt gameUserID;
};

struct Floor {
  BigInt floorUID;
  int _uid = 0;
  int floor = 0;
  BigInt buildingUid;
  int building_uid = 0;
  int groupID = 0;
  BigInt avatarUID;
  BigInt gameUserID;
};

struct Costume {
  BigInt uid;
  int costumeID = 0;
  int faceWear = 0;
  int backHairWear = 0;
  int armWear = 0;
  int clothWear = 0;
  int legWear = 0;
};

struct Toy {
  BigInt uid;
  int toyID = 0;
  int grade = 0;
  int lv = 0;
  int count = 0;
};

struct ShowcaseToy {
  int id = 0;
  int amount = 0;
};

struct DeliveryToy {
  int id = 0;
  int amount = 0;

  bool operator==(const DeliveryToy&) const = default;
};

/// One batch of a toy machine.
struct MachineToy {
  const DtToy* dtToy = nullptr;
  const DtToyData* toyData = nullptr;
  Toy packetToy;
  int amount = 0;
};

struct ToyCollector {
  int GetCollectorLimitValue() const {
    return autoLv > 0 ? autoToyCollectorSpec->StorageLimitValue : toyCollectorSpec->StorageLimitValue;
  }

  int lv = 0;
  int autoLv = 0;
  const DT::AutoToyCollectorSpec* autoToyCollectorSpec = nullptr;  ///< Null while `autoLv` is 0.
  const DT::ToyCollectorSpec* toyCollectorSpec = nullptr;
};

}  // namespace quillmart::Packet
