/*
 * Runs each road as a chain of requests in which the callback of one reply sends the next request.
 * Both the login road and the older one start by asking for a token, register the device if the
 * server does not know it, and put a token into the account copy before they download. The
 * downloads go one at a time, each reply being handed to its `PlayerHandler` method. `Succeeded`
 * guards the steps: any other result goes out through `stopped` and nothing further is sent.
 */
#include "server/roads/server_roads.h"

#include "engine/core/log.h"
#include "server/server_link.h"

namespace quillmart {
namespace {

struct AccountPiece {
  Get_API code;
  const char* name;
  void (PlayerHandler::*take)(const JsonValue&);
};

/// In the order of the login road.
constexpr AccountPiece kPieces[] = {
    {Get_API::User, "GetUserData", &PlayerHandler::DataInit},
    {Get_API::OwnCurrency, "GetOwnCurrencyData", &PlayerHandler::OwnCurrency},
    {Get_API::Avatar, "GetAvatarData", &PlayerHandler::AvatarDataInit},
    {Get_API::Toy, "GeToyData", &PlayerHandler::ToyDataInit},
    {Get_API::Building, "GetBuildingData", &PlayerHandler::BuildingDataInit},
    {Get_API::Floor, "GetFloorData", &PlayerHandler::FloorDataInit},
    {Get_API::PostMail, "GetPostMailData", &PlayerHandler::PostMailDataInit},
    {Get_API::StoreFurniture, "GetStoreFurnitureData", &PlayerHandler::FurnitureDataInit},
    {Get_API::Costume, "GetCostumeData", &PlayerHandler::CostumeDataInit},
};

}  // namespace

ServerRoads::ServerRoads(Node& node, HttpHelper& http) : Component(node), http(http) {
  // Trouble that the helper itself reports comes out of the same signal as a refused reply, so
  // listeners need only the one.
  http.troubled.Connect(*this, [this](ServerTrouble trouble) { stopped.Emit(trouble); });
}

void ServerRoads::LoginServer() {
  AskForToken([this](const JsonValue& reply) {
    const int64_t result = reply["result"].Long();
    // The two results that lead to a nickname are sorted out before `Succeeded`, which would
    // report them as a refusal.
    if (result == ServerResult::kDeviceNotRegistered)
      return RegisterDevice([this] { nickNameNeeded.Emit(); });
    if (result == ServerResult::kNoNickName) return nickNameNeeded.Emit();
    if (!Succeeded(reply)) return;
    http.link.account.SetToken(reply["token"].Text());
    std::vector<Get_API> everything;
    for (const AccountPiece& piece : kPieces) everything.push_back(piece.code);
    Download(everything, loggedIn);
  });
}

void ServerRoads::GameStart() {
  using enum Get_API;
  Log::Debug("생성시작");
  AskForToken([this](const JsonValue& reply) {
    if (reply["result"].Long() == ServerResult::kDeviceNotRegistered) {
      RegisterDevice([this] { CreateAccount({User, Avatar, Costume}); });
    } else if (Succeeded(reply)) {
      // A device that was registered already fetches its currency as well; one registered just now
      // goes without it.
      CreateAccount({User, OwnCurrency, Avatar, Costume});
    }
  });
}

void ServerRoads::RegisterNickName(Action successDelegate) {
  Log::Debug("RegisterNickName");
  http.Call_Post_API(Post_API::User_NickName_Set, [this, successDelegate](const JsonValue& reply) {
    // A taken name does not count as a stop: it has its own signal, and the account keeps the
    // token it had.
    if (reply["result"].Long() == ServerResult::kNickNameTaken) {
      Log::Debug("아이디 중복");
      return nickNameTaken.Emit();
    }
    if (!Succeeded(reply)) return;
    // Stored before the delegate runs, so that whatever it starts finds the new token.
    http.link.account.SetToken(reply["token"].Text());
    successDelegate();
    Log::Debug("아이디 생성");
  });
}

void ServerRoads::AskForToken(HttpHelper::Callback callback) {
  waiting.Emit(Step::LoggingIn, 0);
  http.Call_Get_API(Get_API::Device_Tocken, std::move(callback));
}

void ServerRoads::RegisterDevice(Action next) {
  Log::Debug("RegisterDevice");
  waiting.Emit(Step::Registering, 0);
  http.Call_Post_API(Post_API::Device_Tocken_Set, [this, next](const JsonValue& reply) {
    if (Succeeded(reply)) next();
  });
}

// Sends the same request as `RegisterNickName`, but here a taken name is a refusal like any other
// and ends in `stopped`.
void ServerRoads::CreateAccount(std::vector<Get_API> downloads) {
  waiting.Emit(Step::Registering, 0);
  http.Call_Post_API(Post_API::User_NickName_Set, [this, downloads](const JsonValue& reply) {
    if (!Succeeded(reply)) return;
    http.link.account.SetToken(reply["token"].Text());
    Download(downloads, created);
  });
}

// Fetches `downloads[done]` and calls itself from the reply with `done + 1`, so the pieces arrive
// in list order. An empty list ends at once. `end` is held by reference while requests are out, so
// it must be a signal that lives as long as they do, such as a member.
void ServerRoads::Download(std::vector<Get_API> downloads, const Signal<>& end, size_t done) {
  if (done == downloads.size()) return end.Emit();
  // Each code asked for must have a row in `kPieces`, as the search result is used directly.
  const AccountPiece& piece = *std::ranges::find(kPieces, downloads[done], &AccountPiece::code);
  Log::Debug("{}", piece.name);
  // The extra one in the divisor stands for the token step before: three downloads show 1/4, 2/4
  // and 3/4, and the bar is not full while a request is still out.
  waiting.Emit(Step::Downloading, float(done + 1) / float(downloads.size() + 1));
  http.Call_Get_API(piece.code, [this, downloads, &end, done, &piece](const JsonValue& reply) {
    if (!Succeeded(reply)) return;
    (http.link.handler.*piece.take)(reply);
    Log::Debug("{} succeeded", piece.name);
    Download(downloads, end, done + 1);
  });
}

bool ServerRoads::Succeeded(const JsonValue& reply) const {
  const int64_t result = reply["result"].Long();
  if (result != ServerResult::kSuccess) stopped.Emit({ServerTrouble::Kind::Refused, result});
  return result == ServerResult::kSuccess;
}

}  // namespace quillmart
