#pragma once

#include <filesystem>

#include "engine/scene/node.h"
#include "server/account/player_handler.h"

namespace quillmart {

class HttpClient;
struct Settings;

/// What the game keeps of its server from scene to scene: the way there, and the copy of the account.
struct ServerLink : Component {
  /// With no address in the settings, a stand-in answers in place of the network.
  ServerLink(Node& node, HttpClient& network, const Settings& settings, const DTHandler& dt,
             const std::filesystem::path& dataFolder);

  bool IsLocal() const { return serverBaseURL.empty(); }

  const std::string serverBaseURL;
  const std::string invalidURL;
  HttpClient& transport;
  PlayerManager account;
  PlayerHandler handler;
};

}  // namespace quillmart
