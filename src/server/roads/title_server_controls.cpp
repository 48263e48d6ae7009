/*
 * Puts the request helper and the roads on the node and hangs the status and account popups under
 * `popups`, all working on the same `ServerRoads`. Each button calls one method of the roads, and
 * the signals that end a road close the status popup.
 */
#include "server/roads/title_server_controls.h"

namespace quillmart {

TitleServerControls::TitleServerControls(Node& node, Ui& ui, ServerLink& link, Node& popups)
    : Component(node),
      roads(node.Add<ServerRoads>(node.Add<HttpHelper>(link))),
      lodingdataPopup(popups.AddChild("server_status_popup").Add<ServerStatusPopup>(ui, roads)) {
  popups.AddChild("account_popup").Add<AccountPopup>(ui, roads);

  const auto addButton = [&](const char* name, TextId label, float x, void (ServerRoads::*start)()) {
    FaceButton& button =
        AddButton(ui, node, name, {x, 0}, {420, 130}, {theme::kLilac, label, "icons/server"});
    button.label.style.size = theme::kNarrowButtonText.size;
    button.tapped.Connect(*this, [this, start] { std::invoke(start, roads); });
  };
  addButton("server_login", TextId{106020}, -440, &ServerRoads::LoginServer);
  addButton("server_create", TextId{106021}, 0, &ServerRoads::GameStart);
  addButton("server_continue", TextId{106022}, 440, &ServerRoads::ContinueGame);

  // Ignores its arguments, so that one closure fits `stopped`, which carries the trouble, and the
  // two signals that carry nothing. `nickNameNeeded` is not among them because the popup listens
  // to it itself.
  const auto dismiss = [this](auto...) { lodingdataPopup.Dismiss(); };
  roads.stopped.Connect(*this, dismiss);
  roads.loggedIn.Connect(*this, dismiss);
  roads.created.Connect(*this, dismiss);
}

}  // namespace quillmart
