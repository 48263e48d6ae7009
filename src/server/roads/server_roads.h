#pragma once

#include "server/link/http_helper.h"

namespace quillmart {

class PlayerHandler;

/// The chains of requests that register this device and download its account. A refused or unreadable reply
/// stops a road where it is.
class ServerRoads : public Component {
 public:
  enum class Step { LoggingIn, Registering, Downloading };

  ServerRoads(Node& node, HttpHelper& http);

  /// Logs in and downloads the whole account, or asks for a nickname. Run it again once there is one.
  void LoginServer();
  /// The older road: registers under the nickname that the account copy holds, and downloads only a part.
  void GameStart();
  void ContinueGame() { http.GetPost(); }
  void RegisterNickName(Action successDelegate);

  HttpHelper& http;
  /// A request has gone out, with the share of the road that lies behind it.
  Signal<Step, float> waiting;
  Signal<ServerTrouble> stopped;
  Signal<> nickNameNeeded;
  Signal<> nickNameTaken;
  Signal<> loggedIn;  ///< The end of the login road.
  Signal<> created;   ///< The end of the older road.

 private:
  void AskForToken(HttpHelper::Callback callback);
  void RegisterDevice(Action next);
  void CreateAccount(std::vector<Get_API> downloads);
  void Download(std::vector<Get_API> downloads, const Signal<>& end, size_t done = 0);
  /// Reports any other result as the end of the road.
  bool Succeeded(const JsonValue& reply) const;
};

}  // namespace quillmart
