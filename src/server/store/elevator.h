#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// The elevator that the player looks out of. Its doors fill the node, and start closed.
class Elevator : public Component {
 public:
  /// `camera` trembles during a ride.
  Elevator(Node& node, Ui& ui, Node& camera, Text& elevatorFloorText);

  void Open();
  /// Rides to that floor, unless it is going there already.
  void MoveFloor(int num);

  /// The doors have closed: time to change what lies behind them to that floor.
  Signal<int> floorHidden;
  Action openEndofAction;

 private:
  void Close();
  Routine Ride();

  Ui& ui;
  Node& camera;
  Text& elevatorFloorText;
  Node& leftDoor;
  Node& rightDoor;
  Node& TopPanel;
  const Vec2 originPos;
  Job ride;
  int currentFloor = 1;
  int resultFloor = 1;
};

/// The elevator's panel: it shows the floor, and on a tap the floor buttons instead.
class ElevatorRemoteControll : public Component {
 public:
  enum class ElevatorConState { CurrentFloorDisplay, ShowMoveFloorButton };

  ElevatorRemoteControll(Node& node, Ui& ui, Elevator& elevator);

  void TouchElevatorConStateChangeButton();
  void MoveFloor(int floorNum);

 private:
  Ui& ui;
  Elevator& elevator;
  Node& display;
  Node& buttons;
  Text& currentFloorText;
  ElevatorConState state = ElevatorConState::CurrentFloorDisplay;
};

}  // namespace quillmart
