#pragma once

#include "server/roads/server_roads.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// The trouble in the player's words.
std::string Explain(const DTHandler& dt, ServerTrouble trouble);

/// Says what the game is waiting for from the server, or why it stopped. It follows the roads by itself,
/// apart from their stopping. Requests have no time-out, so it can always be left.
class ServerStatusPopup : public PopupController {
 public:
  ServerStatusPopup(Node& node, Ui& ui, ServerRoads& roads);

  void ShowWaiting(TextId what, float progress);
  void ShowStopped(std::string why);
  /// Closes it if it is open.
  void Dismiss();

  Signal<> retried;
  Signal<> abandoned;

 private:
  void Present(std::string words, bool hasStopped);

  Image& picture;
  Text& status;
  Slider& bar;
  FaceButton& back;
  FaceButton& retry;
};

}  // namespace quillmart
