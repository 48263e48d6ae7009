#pragma once

#include "server/roads/account_popup.h"
#include "server/roads/server_status_popup.h"

namespace quillmart {

/// A row of buttons that start the server's roads, with the popups that go with them. A road that stops
/// just leaves the player where they were.
class TitleServerControls : public Component {
 public:
  /// The buttons go on `node`, in a row 1300 wide.
  TitleServerControls(Node& node, Ui& ui, ServerLink& link, Node& popups);

  ServerRoads& roads;

 private:
  ServerStatusPopup& lodingdataPopup;
};

}  // namespace quillmart
