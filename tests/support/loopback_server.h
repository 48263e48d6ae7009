#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/http_client.h"

namespace quillmart {

class World;

/// A real HTTP server on a free port of this machine, for as long as it lives.
class LoopbackServer {
 public:
  /// Runs on the server's threads, perhaps several at once. A request's `url` is its path, still
  /// percent-encoded. The `body` of a reply with status 302 is the address to go on to.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  /// Without a slash at the end.
  std::string Url() const;
  /// All that has come in so far, in order.
  std::vector<HttpRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Steps the world until the condition holds, giving the network time to work. False if it still does not
/// after twenty seconds by the wall clock.
[[nodiscard]] bool StepUntil(World& world, const std::function<bool()>& condition);

}  // namespace quillmart
