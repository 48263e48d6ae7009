#pragma once

#include <filesystem>

#include "engine/core/random.h"
#include "engine/io/http_client.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"

namespace quillmart {

/// Stands in for the game server when no address is set. It remembers devices and nicknames across
/// restarts, and gives everyone the same account: one branch of two floors, each with a showcase.
class LocalGameServer : public Component, public HttpClient {
 public:
  LocalGameServer(Node& node, const std::filesystem::path& registerFile);

  void Send(HttpRequest request, Callback done) override;

  /// When false, no reply arrives.
  bool reachable = true;
  Seconds latency = 0.1s;

 private:
  class Exchange;

  Preferences registered;
  /// Tokens are kept nowhere else, so each start needs a new login.
  std::map<std::string, std::string> deviceByToken;
  Random random;
  int customersMade = 0;
  int gold = 1000;
};

}  // namespace quillmart
