/*
 * Builds the link in the order of its members, which matters: `IsLocal()` reads `serverBaseURL` to
 * choose the transport, and `handler` works on the `account` made just before it.
 */
#include "server/server_link.h"

#include "platform/settings.h"
#include "server/link/local_game_server.h"

namespace quillmart {

ServerLink::ServerLink(Node& node, HttpClient& network, const Settings& settings, const DTHandler& dt,
                       const std::filesystem::path& dataFolder)
    : Component(node),
      serverBaseURL(settings.serverBaseURL),
      invalidURL(settings.invalidURL),
      transport(IsLocal() ? node.Add<LocalGameServer>(dataFolder / "local_server.json") : network),
      account(settings.testDeviceUuid, settings.testNickName),
      handler(account, dt) {}

}  // namespace quillmart
