/*
 * Turns server replies into the account's tables. The methods for tables with uids share Refill,
 * which empties the table, reads the reply's list and refuses a repeated uid; each passes a small
 * reader that turns one entry into a row. Currency is handled apart, as it is split into chocolate
 * and gold. Values go to the log through the account's ForLog, which is given the session token.
 */
#include "engine/core/log.h"
#include "server/account/player_handler.h"
#include "server/link/json_value.h"

namespace quillmart {
namespace {

constexpr int kChocolateId = 1;

template <class Row, class Read>
void Refill(UidTable<Row>& table, const JsonValue& reply, std::string_view uidField, Read read) {
  // The new table keeps the old one's name, which the error message below needs. Emptying comes
  // first, so a reply that fails halfway leaves the rows read so far and none of the old ones.
  table = UidTable<Row>(table.Name());
  for (const JsonValue& entry : reply["list"].Items()) {
    const BigInt uid = entry[uidField].Big();
    // The check comes before the row is stored, so the first of two entries with the same uid is
    // the one that stays.
    if (table.Contains(uid)) throw BadReply(fmt::format("an id comes twice among the {}", table.Name()));
    table.Put(uid, read(entry));
  }
}

Packet::OwnCurrency ReadCurrency(const JsonValue& entry) {
  return {entry["CurrencyID"].Int(), entry["CurrentQNTY"].Big()};
}

}  // namespace

void PlayerHandler::LogFirst(const JsonValue& reply, std::string_view label, std::string_view field) const {
  const auto& list = reply["list"].Items();
  // An empty list has no first entry to read, so nothing is logged for it.
  if (!list.empty()) Log::Debug("{} : {}", label, account.ForLog(list.front()[field]));
}

void PlayerHandler::DataInit(const JsonValue& reply) {
  const JsonValue& user = reply["UserInfo"];
  // Only the user id is kept from this reply; the fields below are just written to the log.
  account.gameUserID = user["GameUserID"].Text();
  for (const char* field : {"GameUserID", "NickName", "Locale", "OffsetTime", "OffsetTimeUpdateAt",
                            "createAt", "loginAt", "StageId"}) {
    Log::Debug("{} : {}", field, account.ForLog(user[field]));
  }
}

void PlayerHandler::OwnCurrency(const JsonValue& reply) {
  LogFirst(reply, "list", "CurrencyID");
  // GetGoldString takes a place in this list as the gold group, so the places must start again
  // from zero with each reply.
  account.goldList.clear();
  for (const JsonValue& entry : reply["list"].Items()) {
    const Packet::OwnCurrency currency = ReadCurrency(entry);
    // Chocolate is kept out of the gold list, where it would shift the groups. A reply with 50 of
    // id 1, 730000000 of id 101 and 5 of id 102 gives 50 chocolate and a gold list of 730000000
    // and 5.
    if (currency.CurrencyID == kChocolateId) {
      account.choco = currency.CurrentQNTY;
      account.dicOwnCurrencyChoco[currency.CurrencyID] = currency;
    } else {
      // Gold goes in twice: by order of arrival for GetGoldString, and by id for
      // GetGoldStringValue.
      account.goldList.push_back(currency.CurrentQNTY);
      account.dicOwnCurrencyGold[currency.CurrencyID] = currency;
    }
  }
  Log::Debug("list : gold complet");
}

void PlayerHandler::GameUpdateOwnCurrency(const JsonValue& currencies) {
  // The argument is the array itself, not a reply with a "list" inside. Rows are replaced by id
  // and the others stay; the gold list and the chocolate amount are not touched, so only
  // GetGoldStringValue reflects the change.
  for (const JsonValue& entry : currencies.Items()) {
    const Packet::OwnCurrency currency = ReadCurrency(entry);
    account.dicOwnCurrencyGold[currency.CurrencyID] = currency;
  }
}

void PlayerHandler::AvatarDataInit(const JsonValue& reply) {
  LogFirst(reply, "AvatarUID", "AvatarUID");
  // The uid is read twice, as a big number for the key and as an int for the row.
  Refill(account.dicAvatar, reply, "AvatarUID", [](const JsonValue& entry) -> Packet::Avatar {
    return {.uid = entry["AvatarUID"].Int(),
            .avatarID = entry["AvatarID"].Int(),
            .faceWear = entry["FaceWear"].Int(),
            .backHairWear = entry["BackHairWear"].Int(),
            .clothWerar = entry["ClothWear"].Int(),
            .legWear = entry["LegWear"].Int(),
            .lv = entry["Lv"].Int()};
  });
}

void PlayerHandler::ToyDataInit(const JsonValue& reply) {
  // Rows are keyed by the uid of the owned toy, so several may share a ToyID; FindToyById compares
  // the ToyID.
  Refill(account.dicToy, reply, "ToyUID", [](const JsonValue& entry) -> Packet::Toy {
    return {.uid = entry["ToyUID"].Big(),
            .toyID = entry["ToyID"].Int(),
            .grade = entry["Grade"].Int(),
            .lv = entry["Lv"].Int(),
            .count = entry["Count"].Int()};
  });
}

void PlayerHandler::BuildingDataInit(const JsonValue& reply) {
  // The GroupID read here is what FindBuildingByGroupID matches, while floors and furniture refer
  // to the building by its uid.
  Refill(account.dicBuilding, reply, "BuildingUID", [](const JsonValue& entry) -> Packet::Building {
    return {.uid = entry["BuildingUID"].Big(),
            .groupID = entry["GroupID"].Int(),
            .lv = entry["Lv"].Int(),
            .gameUserID = entry["GameUserID"].Big()};
  });
}

void PlayerHandler::FloorDataInit(const JsonValue& reply) {
  // A floor names its building by uid, and GetFloorList uses that to gather the floors of one
  // building.
  Refill(account.dicFloor, reply, "FloorUID", [](const JsonValue& entry) -> Packet::Floor {
    return {.floorUID = entry["FloorUID"].Big(),
            .floor = entry["FloorNum"].Int(),
            .buildingUid = entry["BuildingUID"].Big(),
            .gameUserID = entry["GameUserID"].Big()};
  });
}

void PlayerHandler::PostMailDataInit(const JsonValue& reply) {
  Refill(account.dicPost, reply, "PostmailUID", [](const JsonValue& entry) -> Packet::Post {
    // The creation time is kept as the text the server sent, without parsing.
    return {.uid = entry["PostmailUID"].Big(),
            .type = entry["Type"].Int(),
            .itemId = entry["ItemId"].Int(),
            .itemCount = entry["ItemCount"].Int(),
            .message = entry["Message"].Text(),
            .createAt = entry["createAt"].Text()};
  });
}

void PlayerHandler::FurnitureDataInit(const JsonValue& reply) {
  // The key is the piece's own uid; StoreFurnitureID is an ordinary field, so it may repeat.
  Refill(account.dicStoreFurniture, reply, "StoreFurnitureUID",
         [](const JsonValue& entry) -> Packet::StoreFurniture {
           return {.id = entry["StoreFurnitureID"].Int(),
                   .uid = entry["StoreFurnitureUID"].Big(),
                   .grade = entry["Grade"].Int(),
                   .buildingUid = entry["BuildingUID"].Big()};
         });
}

void PlayerHandler::CostumeDataInit(const JsonValue& reply) {
  LogFirst(reply, "CostumeUID", "CostumeUID");
  Refill(account.dicCostume, reply, "CostumeUID", [](const JsonValue& entry) -> Packet::Costume {
    return {.uid = entry["CostumeUID"].Big(),
            .costumeID = entry["CostumeID"].Int(),
            .faceWear = entry["FaceWear"].Int(),
            .backHairWear = entry["BackHairWear"].Int(),
            .armWear = entry["ArmWear"].Int(),
            .clothWear = entry["ClothWear"].Int(),
            .legWear = entry["LegWear"].Int()};
  });
}

Packet::Customer PlayerHandler::ReadCustomer(const JsonValue& record) {
  // This only converts one record: it is static, so it stores nothing in the account and leaves
  // the row to the caller. The fields must be named in the order the struct declares them.
  return {.CustomerUID = record["CustomerUID"].Big(),
          .BuildingUID = record["BuildingUID"].Big(),
          .Type = record["Type"].Int(),
          .ToyID = record["ToyID"].Int(),
          .ToyCount = record["ToyCount"].Int(),
          .GameUserID = record["GameUserID"].Big()};
}

}  // namespace quillmart
