/*
 * Runs an httplib server on its own thread and passes each request to the handler a test supplied.
 * Serve notes the request first and then turns the handler's answer into an HTTP reply. Requests
 * hands the test a copy of those notes, and StepUntil keeps the game's world moving while the
 * network threads work.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/scene/world.h"

namespace quillmart {

struct LoopbackServer::State {
  void Serve(const httplib::Request& in, httplib::Response& out) {
    const HttpRequest request{in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body};
    {
      // Held for the note alone. A handler may wait for another request, which could not come in
      // if the lock were still held.
      const std::lock_guard guard(mutex);
      requests.push_back(request);
    }
    const HttpResponse reply = handler(request);
    if (reply.status == 302) return out.set_redirect(reply.body);
    out.status = reply.status;
    out.set_content(reply.body, "application/octet-stream");
  }

  Handler handler;
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::vector<HttpRequest> requests;
};

LoopbackServer::LoopbackServer(Handler handler) : state(std::make_unique<State>()) {
  state->handler = std::move(handler);
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state->Serve(in, out); };
  state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // Closes the connection after one request, so that no idle connection delays the stop.
  state->server.set_keep_alive_max_count(1);
  // Bound before the thread starts, so the port is known once the constructor returns.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("no port is free on loopback");
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Has to come before the join, which would otherwise wait for ever on the listening thread.
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<HttpRequest> LoopbackServer::Requests() const {
  const std::lock_guard guard(state->mutex);
  return state->requests;
}

bool StepUntil(World& world, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.Step();
    std::this_thread::sleep_for(200us);
  }
  return true;
}

}  // namespace quillmart
