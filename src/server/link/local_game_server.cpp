/*
 * Answers the game's requests inside the process, after a short delay. `Send` lets an `Exchange`
 * build the JSON, and every answer goes out with status 200, refusals being told by "result". A
 * device has to be registered and then given a nickname before `LogIn` hands out a token, and all
 * other requests need that token. Registrations go to the preferences, while tokens, gold and the
 * count of customers live in memory.
 */
#include "server/link/local_game_server.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "server/link/api_codes.h"

namespace quillmart {
namespace {

using nlohmann::json;

constexpr int kUserId = 1;
// These are the `BuildingUID`s that tie floors, furniture and customers to the building list, so
// the lists have to agree on them.
constexpr int kLowerFloorUid = 11, kUpperFloorUid = 12;
constexpr int kChocolateId = 1, kGoldId = 101;
constexpr int kCustomersWaiting = 6;
constexpr int kGoldPerCustomer = 100;
/// Pomi's friend was here first.
constexpr std::string_view kTakenNickName = "Ato";
// Neither code is listed in `ServerResult`.
constexpr int64_t kNotLoggedIn = 80001, kUnknownRequest = 80002;

json Result(int64_t result) { return {{"result", result}}; }
json Success(const char* member, json value) { return {{"result", 0}, {member, std::move(value)}}; }

// Pairs cells with columns by position: the row {1, 50} under "CurrencyID" and "CurrentQNTY"
// becomes {"CurrencyID":1,"CurrentQNTY":50}. A row that is too short throws from `at`. No rows
// give an empty list, not null.
json Records(const std::vector<const char*>& columns, const std::vector<std::vector<json>>& rows) {
  json records = json::array();
  for (const auto& row : rows) {
    json& record = records.emplace_back();
    for (size_t i = 0; i < columns.size(); ++i) record[columns[i]] = row.at(i);
  }
  return records;
}

/// The lists of the account that never change.
std::optional<json> FixedList(Get_API code) {
  switch (code) {
    case Get_API::Avatar:
      return Records({"AvatarUID", "AvatarID", "FaceWear", "BackHairWear", "ClothWear", "LegWear", "Lv"},
                     {{21, 1, 0, 0, 0, 0, 1}});
    case Get_API::Costume:
      return Records(
          {"CostumeUID", "CostumeID", "FaceWear", "BackHairWear", "ArmWear", "ClothWear", "LegWear"},
          {{31, 1, 1, 1, 1, 1, 1}});
    case Get_API::Toy:
      return Records({"ToyUID", "ToyID", "Grade", "Lv", "Count"}, {{41, 1, 1, 1, 20}, {42, 2, 1, 1, 20}});
    case Get_API::Building:
      return Records({"BuildingUID", "GroupID", "Lv", "GameUserID"},
                     {{kLowerFloorUid, 1, 1, kUserId}, {kUpperFloorUid, 1, 1, kUserId}});
    case Get_API::Floor:
      return Records({"FloorUID", "BuildingUID", "FloorNum", "GameUserID"},
                     {{51, kLowerFloorUid, 1, kUserId}, {52, kUpperFloorUid, 2, kUserId}});
    case Get_API::StoreFurniture:
      return Records({"StoreFurnitureUID", "StoreFurnitureID", "Grade", "BuildingUID"},
                     {{61, 1, 1, kLowerFloorUid},
                      {62, 3, 1, kLowerFloorUid},
                      {63, 1, 1, kUpperFloorUid},
                      {64, 3, 1, kUpperFloorUid}});
    case Get_API::PostMail:
      return Records({"PostmailUID", "Type", "ItemId", "ItemCount", "Message", "createAt"},
                     {{71, 1, 1, 1, "Welcome to the branch!", "2024-01-01T09:00:00"}});
    default:
      return std::nullopt;
  }
}

}  // namespace

/// The answer to one request.
class LocalGameServer::Exchange {
 public:
  // Keeps only references, so it must not outlive the request; `Send` uses it within a single
  // statement.
  Exchange(LocalGameServer& server, const HttpRequest& request) : server(server), request(request) {}

  // The order matters: login and the two registrations come before the session check, because a
  // new device has no token to show yet.
  json Answer() {
    const std::string_view tokenPath = kGetPaths[size_t(Get_API::Device_Tocken)];
    // Matched by its beginning, since the device id follows: "/device/token/abc" logs in "abc".
    if (request.method == "GET" && request.url.starts_with(tokenPath))
      return LogIn(PercentDecode(request.url.substr(tokenPath.size())));
    if (Is(Post_API::Device_Tocken_Set)) return RegisterDevice(Field("UUID"));
    if (Is(Post_API::User_NickName_Set)) return RegisterNickName(Field("UUID"), Field("NickName"));
    // A request without the header looks up an empty token, which is not in the map because every
    // token starts with "local-".
    const auto session = server.deviceByToken.find(request.Header("Authorization").value_or(""));
    return session == server.deviceByToken.end() ? Result(kNotLoggedIn) : AnswerMember(session->second);
  }

 private:
  bool Is(Get_API code) const { return request.method == "GET" && request.url == kGetPaths[size_t(code)]; }
  bool Is(Post_API code) const { return request.method == "POST" && request.url == kPostPaths[size_t(code)]; }
  std::string Field(std::string_view name) const { return request.FormField(name).value_or(""); }
  // Undoes the encoding of `Remember`. `LogIn` takes an empty answer to mean that nothing was
  // stored.
  std::string Recall(const char* kind, const std::string& about) const {
    return PercentDecode(server.registered.GetString(kind + PercentEncode(about)));
  }
  void Remember(const char* kind, const std::string& about, const std::string& value) {
    server.registered.SetString(kind + PercentEncode(about), PercentEncode(value));
  }

  // The device is checked before the nickname, so the refusal names the first step that is still
  // to be done.
  json LogIn(const std::string& device) {
    if (Recall("device:", device).empty()) return Result(ServerResult::kDeviceNotRegistered);
    if (Recall("nickname:", device).empty()) return Result(ServerResult::kNoNickName);
    // Padded to eight hex digits: 255 gives "local-000000ff". Earlier tokens of the device stay in
    // the map and go on working.
    const std::string token = fmt::format("local-{:08x}", server.random.Range(0, INT32_MAX));
    server.deviceByToken[token] = device;
    return Success("token", token);
  }

  json RegisterDevice(const std::string& device) {
    // The value only has to be non-empty for `LogIn`, and registering again just writes the same
    // entry.
    Remember("device:", device, "registered");
    return Result(ServerResult::kSuccess);
  }

  json RegisterNickName(const std::string& device, const std::string& nickName) {
    if (nickName == kTakenNickName) return Result(ServerResult::kNickNameTaken);
    if (nickName.empty()) return Result(ServerResult::kNoNickName);
    Remember("nickname:", device, nickName);
    // Logs in at once, so the reply to an accepted name already carries the token. A device that
    // was not registered gets that refusal here, with its name already stored.
    return LogIn(device);
  }

  json AnswerMember(const std::string& device) {
    if (Is(Get_API::User)) {
      const char* since = "2024-01-01T09:00:00";
      // `Records` gives a list, but "UserInfo" is a single object, hence the [0].
      return Success(
          "UserInfo",
          Records({"GameUserID", "NickName", "Locale", "OffsetTime", "OffsetTimeUpdateAt", "createAt",
                   "loginAt", "StageId"},
                  {{kUserId, Recall("nickname:", device), "ko-kr", 9, since, since, since, 1}})[0]);
    }
    if (Is(Get_API::OwnCurrency))
      return Success("list",
                     Records({"CurrencyID", "CurrentQNTY"}, {{kChocolateId, 50}, {kGoldId, server.gold}}));
    // Both requests get six new customers, whatever the form holds; a stage result is not
    // evaluated.
    if (Is(Post_API::CustomerList) || Is(Post_API::Game_StageResult)) {
      json customers;
      for (int i = 0; i < kCustomersWaiting; ++i) customers.push_back(NewCustomer());
      return Success("customerList", customers);
    }
    if (Is(Post_API::CustomerOneRequest)) {
      // Raised before the reply is built, which reports the new total and not the gain: the first
      // customer served answers 1100. The form's fields are not read.
      server.gold += kGoldPerCustomer;
      json reply = Success("genCustomer", NewCustomer());
      reply["currencyDic"] = Records({"CurrencyID", "CurrentQNTY"}, {{kGoldId, server.gold}});
      return reply;
    }
    if (Is(Get_API::Toy_Test) || Is(Post_API::Purchase_Fake)) return Result(ServerResult::kSuccess);
    // Finds the code from the path. Codes without a fixed list, POSTs and unknown paths fall
    // through to the refusal below.
    for (size_t code = 0; code < kGetPaths.size(); ++code) {
      if (const auto list = Is(Get_API(code)) ? FixedList(Get_API(code)) : std::nullopt)
        return Success("list", *list);
    }
    return Result(kUnknownRequest);
  }

  json NewCustomer() {
    constexpr int kLastWishedToy = 10, kMostWished = 6;
    // Incremented first, so the ids start at 1 and do not repeat until a restart.
    return {{"CustomerUID", ++server.customersMade},
            {"BuildingUID", kLowerFloorUid},
            {"Type", 0},
            {"ToyID", server.random.Range(1, kLastWishedToy + 1)},
            {"ToyCount", server.random.Range(2, kMostWished + 1)},
            {"GameUserID", kUserId}};
  }

  LocalGameServer& server;
  const HttpRequest& request;
};

LocalGameServer::LocalGameServer(Node& node, const std::filesystem::path& registerFile)
    : Component(node), registered(registerFile), random(node.world.effectsRandom.Range(0, INT32_MAX)) {}

// The request and callback are copied into `answer`, which runs after this call has returned.
// `reachable` is read only then, so a change during the delay still counts.
void LocalGameServer::Send(HttpRequest request, Callback done) {
  const auto answer = [this, request, done] {
    // Its own addresses are bare paths: any other host is out of reach.
    if (!reachable || !request.url.starts_with('/'))
      return done({.error = "The game server cannot be reached"});
    const json reply = Exchange(*this, request).Answer();
    // With `replace`, invalid UTF-8, say in a nickname, becomes a replacement character; by
    // default `dump` would throw.
    done({.status = 200, .body = reply.dump(-1, ' ', false, json::error_handler_t::replace)});
  };
  After(latency, answer, Clock::Real);
}

}  // namespace quillmart
