/*
 * Animates the elevator's rides and the panel that orders them. A tap on a floor button goes
 * through the panel's `MoveFloor` to the elevator's, which closes the doors and starts the `Ride`
 * routine; that emits `floorHidden`, counts the floors off and opens the doors again.
 * `resultFloor` is the goal and `currentFloor` the floor reached, and a ride lasts until the two
 * are equal.
 */
#include "server/store/elevator.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr TextId kFloor{106110};
constexpr TextId kWelcome{106111};
constexpr TextId kChangeFloor{106112};

constexpr Seconds elevatorOpenTime = 1s;
constexpr Seconds elevatorCloseTime = 1s;
constexpr Seconds moveBeforeIntervalTime = 1s;
constexpr Seconds floorMoveIntervalTime = 1s;
constexpr float kShakeAmount = 3;
// In door widths from the middle.
constexpr float kClosedAt = 0.5f;
// Puts a door's inner edge at 1.5 door widths from the middle. The node ends at 1, so nothing of
// the door is left inside it.
constexpr float kOpenAt = kClosedAt + 1.5f;

Node& AddDoor(Node& parent, const char* name, float side) {
  const Vec2 size{parent.size.x / 2, parent.size.y};
  Node& door = AddImage(parent, name, "branch/gate", {side * kClosedAt * size.x, 0}, size).node;
  // Mirrors the picture for the right door: side 1 gives a scale of -1, side -1 leaves the left
  // door as drawn.
  door.scale.x = -side;
  return door;
}

}  // namespace

Elevator::Elevator(Node& node, Ui& ui, Node& camera, Text& elevatorFloorText)
    : Component(node),
      ui(ui),
      camera(camera),
      elevatorFloorText(elevatorFloorText),
      leftDoor(AddDoor(node, "left_door", -1)),
      rightDoor(AddDoor(node, "right_door", 1)),
      TopPanel(
          AddBox(node, "top_panel", {0, node.size.y / 2 - 100}, {900, 200}, theme::Tile(theme::kSun)).node),
      originPos(camera.position) {
  // Hides the doors and the top panel once they have slid past the node's edges.
  node.clips = true;
  AddLabel(ui, TopPanel, "label", kWelcome, {0, -10}, {800, 100}, theme::kHeading);
  elevatorFloorText.text = ui.dt.Format(kFloor, currentFloor);
}

void Elevator::Open() {
  tween::MoveX(leftDoor, -kOpenAt * leftDoor.size.x, elevatorOpenTime);
  tween::MoveX(rightDoor, kOpenAt * rightDoor.size.x, elevatorOpenTime).Eased(Ease::OutQuad);
  // Starts after 1/3 s and takes 1/6 s, so the panel is gone halfway through the opening. Its
  // lower edge then lies on the node's upper edge.
  tween::MoveY(TopPanel, (node.size.y + TopPanel.size.y) / 2, elevatorOpenTime / 6)
      .Delayed(elevatorOpenTime / 3);
  // Looked at when the doors start to open, so it has to be set before that. It runs after each
  // opening, the one that ends a ride included.
  if (openEndofAction) After(elevatorOpenTime, openEndofAction);
}

void Elevator::MoveFloor(int num) {
  // Compares with the goal, not the floor reached: on the way from 1 to 2, another call for 2 is
  // ignored, while a call for 1 turns the ride back.
  if (num == 0 || num == resultFloor) return;
  resultFloor = num;
  Close();
}

void Elevator::Close() {
  tween::MoveX(leftDoor, -kClosedAt * leftDoor.size.x, elevatorCloseTime).Eased(Ease::OutQuad);
  tween::MoveX(rightDoor, kClosedAt * rightDoor.size.x, elevatorCloseTime).Eased(Ease::OutQuad);
  // A change of mind on the way starts the ride afresh.
  ride.Stop();
  ride = StartRoutine(Ride());
}

Routine Elevator::Ride() {
  // As long as the doors take to close. With a shorter wait, the floor would change in plain
  // sight.
  co_await Wait(moveBeforeIntervalTime);
  floorHidden.Emit(resultFloor);
  // Runs no rounds if the goal was changed back before a floor was passed. `floorHidden` has still
  // gone out by then, and the doors open again as usual.
  while (currentFloor != resultFloor) {
    // Starts each shake from the same place, so that no offset from an earlier one adds up.
    camera.position = originPos;
    tween::Shake(camera, kShakeAmount, floorMoveIntervalTime);
    co_await Wait(floorMoveIntervalTime);
    currentFloor += resultFloor > currentFloor ? 1 : -1;
    elevatorFloorText.text = ui.dt.Format(kFloor, currentFloor);
  }
  // With this pause, a ride of one floor takes 1 + 1 + 1 = 3 seconds before the doors begin to
  // open.
  co_await Wait(1s);
  Open();
}

ElevatorRemoteControll::ElevatorRemoteControll(Node& node, Ui& ui, Elevator& elevator)
    : Component(node),
      ui(ui),
      elevator(elevator),
      display(AddBox(node, "floor_display", {0, 90}, {440, 160}, {theme::kInk, 40}).node),
      buttons(node.AddChild("floor_buttons", display.position)),
      currentFloorText(AddLabel(ui, display, "current_floor", ui.dt.Format(kFloor, 1), {0, 0}, {400, 130},
                                theme::kHeading.Sized(96).Colored(theme::kSun.base))) {
  // The places are laid out for two floors: every floor other than 1 goes to the right, so a third
  // would cover the second.
  for (const int floor : {1, 2}) {
    AddButton(ui, buttons, fmt::format("floor_{}", floor), {floor == 1 ? -115 : 115, 0}, {210, 160},
              {theme::kSun, ui.dt.Format(kFloor, floor)})
        .tapped.Connect(*this, [this, floor] { MoveFloor(floor); });
  }
  // Agrees with the initial `state`. The display and the buttons share one place, so just one of
  // them may be active.
  buttons.SetActive(false);
  AddButton(ui, node, "change_floor", {0, -95}, {440, 150}, {.label = kChangeFloor})
      .tapped.Connect(*this, [this] { TouchElevatorConStateChangeButton(); });
}

void ElevatorRemoteControll::TouchElevatorConStateChangeButton() {
  using enum ElevatorConState;
  state = state == CurrentFloorDisplay ? ShowMoveFloorButton : CurrentFloorDisplay;
  display.SetActive(state == CurrentFloorDisplay);
  buttons.SetActive(state == ShowMoveFloorButton);
  Node& shown = state == CurrentFloorDisplay ? display : buttons;
  shown.scale = Vec2{0.8f};
  tween::Scale(shown, 1, 0.15s).Eased(Ease::OutBack);
}

void ElevatorRemoteControll::MoveFloor(int floorNum) {
  if (state != ElevatorConState::ShowMoveFloorButton) return;
  // Brings the display back first, after which a second tap fails the check above.
  TouchElevatorConStateChangeButton();
  elevator.MoveFloor(floorNum);
  // Names the goal at once, whereas the elevator's own text counts the floors during the ride.
  currentFloorText.text = ui.dt.Format(kFloor, floorNum);
}

}  // namespace quillmart
