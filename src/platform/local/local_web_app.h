#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "engine/io/http_client.h"
#include "engine/scene/node.h"

namespace quillmart {

/// Stands in for the hosted web app when no address is set: a GET answers the time, and a coupon form
/// redeems each listed code once.
class LocalWebApp : public Component, public HttpClient {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  struct Settings {
    std::map<std::string, int> coupons;  ///< Code to reward id.
    std::filesystem::path redeemedFile;  ///< Remembers the used codes across restarts.
  };

  LocalWebApp(Node& node, Settings settings, WallClock now);

  void Send(HttpRequest request, Callback done) override;

  /// When false, no reply arrives.
  bool reachable = true;
  Seconds latency = 0s;

 private:
  HttpResponse Answer(const HttpRequest& request) const;
  std::string Redeem(const HttpRequest& request) const;

  Settings settings;
  WallClock now;
};

}  // namespace quillmart
