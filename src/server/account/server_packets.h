#pragma once

#include <string>

#include "data/big_int.h"

/// The records that only the game server deals in.
namespace quillmart::Packet {

struct Post {
  BigInt uid;
  int type = 0;
  int itemId = 0;
  int itemCount = 0;
  std::string message;
  std::string createAt;
};

struct StoreFurniture {
  int id = 0;
  BigInt uid;
  int grade = 0;
  BigInt buildingUid;
};

struct OwnCurrency {
  int CurrencyID = 0;
  BigInt CurrentQNTY;
};

struct Customer {
  BigInt CustomerUID;
  BigInt BuildingUID;
  int Type = 0;
  int ToyID = 0;
  int ToyCount = 0;
  BigInt GameUserID;
};

}  // namespace quillmart::Packet
