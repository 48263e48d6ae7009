#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/io/http_client.h"
#include "engine/scene/node.h"

namespace quillmart {

class DebugPlayerManager;

/// The client of the hosted web app, which tells the time and redeems coupons. It asks for the time once,
/// as it is made; if no usable answer comes, the game clock stands still until the next start.
class GoogleSheetManager : public Component {
 public:
  struct Settings {
    std::string address;  ///< The stand-in needs none.
    std::string couponServiceId = "quil";
  };

  GoogleSheetManager(Node& node, DebugPlayerManager& player, HttpClient& web, Settings settings);

  /// Does nothing for an empty code.
  void SendCode(const std::string& code);

  /// The answer of the last "getValue" order.
  std::string value;

  Signal<int> couponAccepted;  ///< With the id of the reward, which the listener grants.
  Signal<> couponAlreadyUsed;
  /// A refusal, or no usable answer at all.
  Signal<> couponFailed;

 private:
  void GetTime();
  void TakeTime(const HttpResponse& reply);
  /// False unless the reply accepted the code or called it used.
  bool Response(const HttpResponse& reply);

  DebugPlayerManager& player;
  HttpClient& web;
  Settings settings;
};

}  // namespace quillmart
