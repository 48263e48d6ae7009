/*
 * Builds the fixed layout once and hands back references to the parts that change during a run.
 * The room and the elevator doors hang under the camera node, while the signs, the panel and the
 * run card hang directly under the screen. The elevator receives the camera and the floor text,
 * and its remote control receives the elevator, which sets the order of the steps.
 */
#include "server/store/server_store_screen.h"
#include "server/store/view/watched_floor.h"
#include "shell/ui/side_scene.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{106100};
constexpr TextId kExplanation{106105};
constexpr TextId kOpeningHours{106106};
constexpr TextId kServed{106107};
constexpr TextId kWaiting{106108};

/// The part of the backdrop between the awning and the skirting board.
constexpr float kRoomTop = 420, kRoomHeight = 1360;

// Puts a label above a pill around the same x and returns just the pill's text, since the label
// stays as it is. The offsets count from the card's middle.
Text& AddCount(Ui& ui, Node& card, const std::string& name, TextId label, const char* icon, float x) {
  AddLabel(ui, card, "label", label, {x, -42}, {330, 56}, theme::kSmall);
  return AddPill(card, name, icon, {x + 10, -125}, {270, 92}).text;
}

}  // namespace

ServerStoreScreen::View ServerStoreScreen::BuildView(Node& node, Ui& ui) {
  AddBackdrop(node, "branch/backdrop");
  Node& camera = node.AddChild("camera");
  auto& room = camera.AddChild("room").Add<WatchedFloor>(ui);
  // The centre lies at 420 + 680 = 1100, so the doors cover 420 to 1780 from the top. They are
  // added after the room and thus stand in front of it.
  Node& doors =
      camera.AddChild("elevator", FromTopLeft({720, kRoomTop + kRoomHeight / 2}), {1440, kRoomHeight});

  Node& indicator =
      AddBox(node, "indicator", FromTopLeft({720, 365}), {320, 130}, {theme::kInk, 44, theme::kSun.base, 10})
          .node;
  Text& floorText = AddText(indicator, "elevator_floor", {0, 0}, {260, 100},
                            theme::kHeading.Sized(80).Colored(theme::kSun.base));
  // Added to the doors only now, because it needs the floor text of the indicator.
  auto& elevator = doors.Add<Elevator>(ui, camera, floorText);

  Node& note = AddBox(node, "note", FromTopLeft({720, 1930}), {1360, 230}, theme::kCard).node;
  AddIcon(note, "icons/server", {-570, 4}, 140);
  AddLabel(ui, note, "explanation", kExplanation, {85, 4}, {1110, 190},
           theme::kBody.Sized(44).Aligned(Align::Left));

  // The panel spans 40 to 560 across and the run card below 590 to 1400. That leaves 30 between
  // them and 40 at each edge of the 1440 wide screen, so a change to one width affects the other.
  AddBox(node, "elevator_panel", FromTopLeft({300, 2300}), {520, 440}, theme::kSlot)
      .node.Add<ElevatorRemoteControll>(ui, elevator);

  Node& card = AddBox(node, "run", FromTopLeft({995, 2300}), {810, 440}, theme::kSlot).node;
  AddLabel(ui, card, "label", kOpeningHours, {-120, 148}, {480, 60}, theme::kLabel.Aligned(Align::Left));
  // This box begins at 250, and the right-aligned seconds end at 245, so a second digit grows to
  // the left and the number stays beside the stroke.
  AddLabel(ui, card, "label", fmt::format("/ {}", QuillMartVirtualMachine::endSecond), {305, 146}, {110, 60},
           theme::kLabel.Colored(theme::kSoftInk));
  // The fields must keep the order of their declaration in View. They are also evaluated in that
  // order, so it decides the order in which these last nodes are added.
  return {
      .room = room,
      .elevator = elevator,
      .back = AddSideSceneHeader(ui, node, kTitle),
      .secondText = AddText(card, "run_second", {190, 150}, {110, 70}, theme::kHeading.Aligned(Align::Right)),
      .runBar = AddBar(card, "run_bar", {0, 66}, {720, 60}, theme::kSun),
      .servedText = AddCount(ui, card, "served", kServed, "icons/receipt", -190),
      .waitingText = AddCount(ui, card, "waiting", kWaiting, "icons/customer", 190),
  };
}

}  // namespace quillmart
