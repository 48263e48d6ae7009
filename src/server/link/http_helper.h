#pragma once

#include "engine/core/signal.h"
#include "engine/io/http_client.h"
#include "engine/scene/node.h"
#include "server/link/api_codes.h"
#include "server/link/json_value.h"

namespace quillmart {

struct ServerLink;

/// Why an exchange with the server came to nothing.
struct ServerTrouble {
  enum class Kind { Unreachable, Unreadable, Refused };
  Kind kind;
  int64_t result = 0;  ///< What a refusal answered.
};

/// A scene's requests to the game server. Each reply goes to the callback of its own request, whatever its
/// HTTP status, unless this component has gone by then. There is no time-out and no retry.
class HttpHelper : public Component {
 public:
  /// May throw `BadReply`, which ends the handling of that reply with a line in the log.
  using Callback = std::function<void(const JsonValue&)>;

  HttpHelper(Node& node, ServerLink& link);

  /// An unknown code asks for the last address again.
  void Call_Get_API(Get_API apiCodeNum, Callback callback);
  /// An unknown code posts an empty form to the last address.
  void Call_Post_API(Post_API apiCodeNum, Callback callback, const std::vector<std::string>& values = {});
  /// Asks for the last address again, without the token, for the callback of the last GET.
  void GetPost() { SendForLastGet(HttpRequest::Get(validURL)); }

  // Samples for trying a server out. Their replies also go to the callback of the last GET.
  void CreatePost(Post_API apiCodeNum);
  void CreatePostWithFormData();
  void UpdatePost();
  void DeletePost();
  void GetNonExistentPost() { GetPost(); }
  void GetInvalidUrl();
  /// Sends any request, and logs only whether it arrived.
  void PostdataEnumerator(HttpRequest request);

  ServerLink& link;
  /// A reply did not arrive, or could not be read.
  Signal<ServerTrouble> troubled;

 private:
  HttpFields FormOf(Post_API apiCodeNum, const std::vector<std::string>& values) const;
  void SendWithToken(HttpRequest request, Callback callback);
  void SendForLastGet(HttpRequest request) { Send(std::move(request), lastGetCallback); }
  void Send(HttpRequest request, Callback callback);
  void Receive(bool isGet, const HttpResponse& response, const Callback& callback);

  std::string validURL;
  Callback lastGetCallback;
};

/// A developer's request: reports a made-up stage result, and logs the customers that come back.
void TestApi(HttpHelper& http, std::function<void(const std::string& customerList)> show);

/// The device id that the samples use.
constexpr const char* kSampleDeviceId = "testdeviceuuid";

/// The path that asks for a device's token. No id can make it lead anywhere else.
std::string DeviceTokenPath(std::string_view uuid);

}  // namespace quillmart
