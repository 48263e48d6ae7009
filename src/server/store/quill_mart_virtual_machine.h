#pragma once

#include <list>

#include "server/link/http_helper.h"
#include "server/store/model/virtual_building.h"

namespace quillmart {

class DTHandler;
class WatchedFloor;
struct DtToy;

/// Runs the server's store for one fixed run: builds its model from the account copy, steps it once a frame,
/// and trades each served customer with the server for a new one.
class QuillMartVirtualMachine : public Component {
 public:
  /// The run's length in shown seconds, which pass twice as fast as the model's.
  static constexpr int endSecond = 60;

  QuillMartVirtualMachine(Node& node, HttpHelper& http, const DTHandler& dt, WatchedFloor& view);

  /// Asks for the customers, and runs once they have come. False when the account has no branch to watch.
  bool Begin();
  /// Watches another floor.
  void SetUI(int floor);
  /// Sends one toy of the player's choice to a floor's order box, if it is of the wished type.
  void UserReservationToyBox(VirtualFloor& floor, const DtToy& dtToy) const;

  /// The watched building; null before the beginning.
  VirtualBuilding* Watched() { return FindBuilding(groupID); }
  int ServedCount() const { return servedCount; }

  Signal<ServerTrouble> refused;  ///< The server gave no customers.
  Signal<> opened;
  Signal<int> secondShown;
  Signal<> modelSecondPassed;
  Signal<> ended;

 private:
  static constexpr int groupID = 1;

  VirtualBuilding* FindBuilding(int group);
  void SetCustomerList(const JsonValue& reply);
  Routine Run();
  void CustomerRemoveRequest(int group, const Packet::Customer& customer);

  HttpHelper& http;
  const DTHandler& dt;
  WatchedFloor& view;
  std::list<VirtualBuilding> dicBuilding;
  int floorNum = 1;
  int servedCount = 0;
};

}  // namespace quillmart
