#pragma once

#include "server/roads/account_popup.h"
#include "server/roads/server_status_popup.h"
#include "server/store/elevator.h"
#include "server/store/quill_mart_virtual_machine.h"

namespace quillmart {

/// A visit to the server's store: logs in, runs the store once, and says when the run is over.
class ServerStoreScreen : public Component {
 public:
  ServerStoreScreen(Node& node, Ui& ui, ServerLink& link);

  Signal<> backWanted;

 private:
  struct View {
    WatchedFloor& room;
    Elevator& elevator;
    Button& back;
    Text& secondText;
    Slider& runBar;
    Text& servedText;
    Text& waitingText;
  };
  static View BuildView(Node& node, Ui& ui);

  void Start() override { roads.LoginServer(); }
  void ConnectLogin();
  void ConnectRun();
  void ShowProgress(int second);

  Ui& ui;
  View view;
  ServerRoads& roads;
  QuillMartVirtualMachine& machine;
  ServerStatusPopup& status;
  AccountPopup& accountPopup;
  bool hasOpened = false;
};

}  // namespace quillmart
