/*
 * Turns request codes into addresses and form fields, adds the account's token when there is one,
 * and hands each parsed reply to its callback. Coded calls pass through `SendWithToken` to `Send`,
 * whose transport callback ends in `Receive`. `validURL` and `lastGetCallback` outlive a call, so
 * requests that reuse them depend on the calls made before.
 */
#include "server/link/http_helper.h"

#include "engine/core/log.h"
#include "server/server_link.h"

namespace quillmart {

std::string DeviceTokenPath(std::string_view uuid) {
  std::string segment = PercentEncode(uuid);
  // Dots need no escaping, but alone they would mean this folder or the one above.
  if (segment == ".") segment = "%2E";
  if (segment == "..") segment = "%2E%2E";
  return std::string(kGetPaths[size_t(Get_API::Device_Tocken)]) + segment;
}

HttpHelper::HttpHelper(Node& node, ServerLink& link)
    : Component(node), link(link), validURL(link.serverBaseURL + DeviceTokenPath(kSampleDeviceId)) {}

void HttpHelper::Call_Get_API(Get_API apiCodeNum, Callback callback) {
  if (apiCodeNum == Get_API::Device_Tocken) {
    validURL = link.serverBaseURL + DeviceTokenPath(link.account.uuid);
  } else if (size_t(apiCodeNum) < kGetPaths.size()) {
    validURL = link.serverBaseURL + std::string(kGetPaths[size_t(apiCodeNum)]);
  }
  // Copied, since the same callback is moved into the request just below.
  lastGetCallback = callback;
  SendWithToken(HttpRequest::Get(validURL), std::move(callback));
}

void HttpHelper::Call_Post_API(Post_API apiCodeNum, Callback callback,
                               const std::vector<std::string>& values) {
  // `lastGetCallback` stays as it was, but the address changes: a `GetPost` after this asks for
  // the POST's path.
  if (size_t(apiCodeNum) < kPostPaths.size())
    validURL = link.serverBaseURL + std::string(kPostPaths[size_t(apiCodeNum)]);
  SendWithToken(HttpRequest::PostForm(validURL, FormOf(apiCodeNum, values)), std::move(callback));
}

// The entries of `values` are taken by position. Too few of them make `at` throw
// `std::out_of_range` to the caller of `Call_Post_API`, before anything is sent but after
// `validURL` has changed.
HttpFields HttpHelper::FormOf(Post_API apiCodeNum, const std::vector<std::string>& values) const {
  const PlayerManager& account = link.account;
  switch (apiCodeNum) {
    case Post_API::Device_Tocken_Set:
      return {{"UUID", account.uuid}, {"DeviceType", account.deviceType}};
    case Post_API::User_NickName_Set:
      return {{"NickName", account.nickName},
              {"Locale", account.locale},
              {"UUID", account.uuid},
              {"OffsetTime", account.offsetTime}};
    case Post_API::Purchase_Fake:
      return {{"ProductListID", values.at(0)}, {"GameUserID", values.at(1)}};
    case Post_API::Game_StageResult:
      return {{"GameUserID", values.at(0)}, {"ToyBoxLog", values.at(1)}};
    case Post_API::CustomerList:
      return {{"GameUserID", values.at(0)}};
    case Post_API::CustomerOneRequest:
      return {{"GameUserID", values.at(0)}, {"CustomerUID", values.at(1)}, {"ToyBoxLog", values.at(2)}};
  }
  return {};
}

void HttpHelper::SendWithToken(HttpRequest request, Callback callback) {
  if (const auto& token = link.account.Token()) request.headers.emplace_back("Authorization", *token);
  Send(std::move(request), std::move(callback));
}

void HttpHelper::Send(HttpRequest request, Callback callback) {
  // Read now, because the request is moved away in the next statement.
  const bool isGet = request.method == "GET";
  link.transport.Send(std::move(request),
                      [this, life = GetLife(), isGet, callback](const HttpResponse& response) {
                        // The callback holds `life` itself, so it can test that before touching
                        // `this`, which may be gone.
                        if (!life->alive)
                          return Log::Debug("A reply of the game server came after its scene had gone");
                        life->Run([&] { Receive(isGet, response, callback); });
                      });
}

// The `try` spans the callback too, so a member that the callback finds missing is reported as
// `Unreadable`, just like broken JSON. Exceptions of other types pass through.
void HttpHelper::Receive(bool isGet, const HttpResponse& response, const Callback& callback) try {
  if (!response.Arrived()) {
    // A failed GET leaves no line here, but listeners of `troubled` hear of it either way.
    if (!isGet) Log::Warning("{}", response.error);
    return troubled.Emit({ServerTrouble::Kind::Unreachable});
  }
  const JsonValue reply = JsonValue::Parse(response.body);
  if (!isGet) Log::Debug("{}", link.account.ForLog(reply));
  if (callback) callback(reply);
} catch (const BadReply& fault) {
  Log::Warning("A reply of the game server was dropped: {}", fault.what());
  troubled.Emit({ServerTrouble::Kind::Unreadable});
}

}  // namespace quillmart
