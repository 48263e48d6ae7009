/*
 * Builds the HTTP replies that a test server hands out for one small account. AccountReplies gives
 * the JSON bodies by request path, and Ok and TokenReply wrap a body as a reply with status 200.
 * The long building ids come from two shared constants, so a test can look up a building by the
 * very digits that were sent.
 */
#pragma once

#include <map>
#include <string>

#include "engine/io/http_client.h"

namespace quillmart {

constexpr const char* kToken = "s3cret-token";
/// Ids beyond 64 bits that a double could not tell apart.
constexpr const char* kLowerFloor = "123456789012345678901234567891";
constexpr const char* kUpperFloor = "123456789012345678901234567892";

/// What a server answers for a small account with a two-floor branch, by path.
inline std::map<std::string, std::string> AccountReplies() {
  // An empty string gives an empty list, as for an account that owns no avatars.
  const auto list = [](const std::string& entries) { return R"({"result":0,"list":[)" + entries + "]}"; };
  // Strings, because a literal plus a const char* would not compile.
  const std::string lower = kLowerFloor, upper = kUpperFloor;
  // The same id comes bare in one reply and quoted in another. Building kLowerFloor is a bare
  // number and its furniture names it in quotes, while kUpperFloor is the other way round, so both
  // forms have to lead to one id.
  return {
      {"/user", R"({"result":"0","UserInfo":{"GameUserID":77,"NickName":"N","Locale":"ko-kr","OffsetTime":9,
                    "OffsetTimeUpdateAt":"a","createAt":"b","loginAt":"c","StageId":1}})"},
      {"/currency/own", list(R"({"CurrencyID":1,"CurrentQNTY":50},{"CurrencyID":101,"CurrentQNTY":7},
                                {"CurrencyID":102,"CurrentQNTY":98765432109876543210})")},
      {"/avatar", list("")},
      {"/toy", list(R"({"ToyUID":5,"ToyID":3,"Grade":1,"Lv":2,"Count":9})")},
      {"/building", list(R"({"BuildingUID":)" + lower + R"(,"GroupID":1,"Lv":1,"GameUserID":77},
                            {"BuildingUID":")" +
                         upper + R"(","GroupID":1,"Lv":1,"GameUserID":77})")},
      {"/floor", list(R"({"FloorUID":1,"BuildingUID":)" + lower + R"(,"FloorNum":2,"GameUserID":77})")},
      {"/postmail",
       list(R"({"PostmailUID":1,"Type":1,"ItemId":2,"ItemCount":3,"Message":"hi","createAt":"x"})")},
      {"/storefurniture",
       list(R"({"StoreFurnitureUID":1,"StoreFurnitureID":1,"Grade":1,"BuildingUID":")" + lower + R"("},
               {"StoreFurnitureUID":2,"StoreFurnitureID":1,"Grade":1,"BuildingUID":)" +
            upper + "}")},
      {"/costume",
       list(R"({"CostumeUID":1,"CostumeID":4,"FaceWear":1,"BackHairWear":1,"ArmWear":1,"ClothWear":1,
                            "LegWear":1})")},
  };
}

inline HttpResponse Ok(std::string body) { return {.status = 200, .body = std::move(body)}; }
inline HttpResponse TokenReply() { return Ok(std::string(R"({"result":0,"token":")") + kToken + "\"}"); }

}  // namespace quillmart
