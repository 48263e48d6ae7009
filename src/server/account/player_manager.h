#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/table.h"
#include "player/record/packet.h"
#include "server/account/server_packets.h"

namespace quillmart {

class JsonValue;

/// Records by the server's unique id, in the order in which they came.
template <class Row>
using UidTable = Table<Row, BigInt>;

/// The server's copy of the account. It lives in memory only, and nothing of it reaches the player's record.
class PlayerManager {
 public:
  enum class PlayerState { Lv = 0, Gold = 1, ClothButton = 2, Exp = 4 };

  PlayerManager(std::string uuid, std::string nickName)
      : uuid(std::move(uuid)), nickName(std::move(nickName)) {}

  const std::optional<std::string>& Token() const { return token; }
  /// Throws `BadReply` for a token with a control character, which could smuggle in a header of its own.
  void SetToken(const std::string& value);
  /// A reply, or a piece of one, with no token in it.
  std::string ForLog(const JsonValue& value) const;

  /// 0 for a state that the list does not reach.
  int Get_Var_Count_Value(PlayerState state) const;

  std::string gameUserID;
  std::string uuid;
  std::string nickName;
  std::string deviceType = "10";
  std::string locale = "ko-kr";
  std::string offsetTime = "9";

  UidTable<Packet::Post> dicPost{"mail"};
  UidTable<Packet::Avatar> dicAvatar{"avatars"};
  UidTable<Packet::Costume> dicCostume{"costumes"};
  UidTable<Packet::Toy> dicToy{"toys"};
  UidTable<Packet::Building> dicBuilding{"buildings"};
  UidTable<Packet::Floor> dicFloor{"floors"};
  UidTable<Packet::StoreFurniture> dicStoreFurniture{"furniture"};

  std::map<int, Packet::OwnCurrency> dicOwnCurrencyGold;
  std::map<int, Packet::OwnCurrency> dicOwnCurrencyChoco;
  /// Groups of nine digits, the least significant first.
  std::vector<BigInt> goldList;
  BigInt choco;

  // Parallel lists: the first two by `PlayerState`, the others with an entry for each toy.
  std::vector<std::string> var_name, var_count;
  std::vector<std::string> toy_id, toy_collect_flag, toy_count;

 private:
  std::optional<std::string> token;
};

}  // namespace quillmart
