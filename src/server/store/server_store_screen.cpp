/*
 * Ties login, run and popups together into one visit. A successful login begins the machine, whose
 * opening removes the waiting popup and opens the elevator; its ticks then refresh the figures,
 * and its end brings up the closing popup. Trouble before the opening goes to the status popup
 * instead. Each way out ends in backWanted, which the owner of the screen has to act on.
 */
#include "server/store/server_store_screen.h"

#include "server/store/view/watched_floor.h"
#include "shell/ui/side_scene.h"

namespace quillmart {
namespace {

constexpr TextId kWaitingForCustomers{106101};
constexpr TextId kNoBranch{106102};
constexpr TextId kRunOverTitle{106103};
constexpr TextId kRunOver{106104};

}  // namespace

// The members are built in the order of their declaration, and these rely on it: the machine takes
// its http from the roads and its room from the view, and both popups take the roads.
ServerStoreScreen::ServerStoreScreen(Node& node, Ui& ui, ServerLink& link)
    : Component(node),
      ui(ui),
      view(BuildView(node, ui)),
      roads(node.Add<ServerRoads>(node.Add<HttpHelper>(link))),
      machine(node.Add<QuillMartVirtualMachine>(roads.http, ui.dt, view.room)),
      status(node.AddChild("server_status_popup").Add<ServerStatusPopup>(ui, roads)),
      accountPopup(node.AddChild("account_popup").Add<AccountPopup>(ui, roads)) {
  for (Signal<>* wayBack : {&view.back.tapped, &status.abandoned, &accountPopup.abandoned})
    wayBack->Connect(*this, [this] { backWanted.Emit(); });
  view.room.MissionBoard().SetData(QuillMartVirtualMachine::endSecond);
  ShowProgress(0);
  ConnectLogin();
  ConnectRun();
}

void ServerStoreScreen::ConnectLogin() {
  // A retry and a finished registration both lead back to the login, so success arrives at the one
  // handler below.
  for (Signal<>* again : {&status.retried, &accountPopup.registered})
    again->Connect(*this, [this] { roads.LoginServer(); });
  roads.loggedIn.Connect(*this, [this] {
    // The waiting text stays up until the machine reports its opening or a refusal.
    if (!machine.Begin()) return status.ShowStopped(ui.dt.GetMtext(kNoBranch));
    status.ShowWaiting(kWaitingForCustomers, 1);
  });
  // The nickname popup explains its own troubles, and a store that is open runs on without the server.
  for (Signal<ServerTrouble>* stop : {&roads.stopped, &machine.refused}) {
    stop->Connect(*this, [this](ServerTrouble trouble) {
      if (!hasOpened && !accountPopup.IsShown()) status.ShowStopped(Explain(ui.dt, trouble));
    });
  }
}

void ServerStoreScreen::ConnectRun() {
  machine.opened.Connect(*this, [this] {
    // Set for good, so that trouble from here on no longer covers the running store.
    hasOpened = true;
    status.Dismiss();
    view.elevator.Open();
    // The customers have come by now, so the waiting count can change from the 0 shown by the
    // constructor.
    ShowProgress(0);
  });
  // The change goes through the machine because it can find the model's floor for a number; the
  // view needs that floor as well.
  view.elevator.floorHidden.Connect(*this, [this](int floor) { machine.SetUI(floor); });
  // The clock follows model seconds, while the text and the bar follow shown ones, two of which
  // pass in each model second.
  machine.modelSecondPassed.Connect(*this, [this] { view.room.MissionBoard().UpdateTime(); });
  machine.secondShown.Connect(*this, [this](int second) { ShowProgress(second); });
  machine.ended.Connect(*this, [this] {
    auto& popup = node.AddChild("run_over_popup").Add<FarewellPopup>(ui, kRunOverTitle);
    popup.SetEndDelegate([this] { backWanted.Emit(); });
    popup.CustomShow(ui.dt.Format(kRunOver, machine.ServedCount()));
  });
}

void ServerStoreScreen::ShowProgress(int second) {
  view.secondText.text = std::to_string(second);
  // The cast keeps the fraction: 30 of 60 gives 0.5, where whole numbers would give 0.
  view.runBar.SetValue(float(second) / QuillMartVirtualMachine::endSecond);
  view.servedText.text = std::to_string(machine.ServedCount());
  // There is no watched building until the machine has begun, and the constructor already calls
  // this.
  view.waitingText.text = std::to_string(machine.Watched() ? machine.Watched()->WaitingCount() : 0);
}

}  // namespace quillmart
