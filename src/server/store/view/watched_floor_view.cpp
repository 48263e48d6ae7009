/*
 * Builds the room's fixed furniture in one pass and hands back references to the parts that the
 * floor's other methods use. Positions are written as distances from the top left and turned into
 * the room's own by Place. Customers cross from right to left, from the entrance at 1620 past the
 * wait, buy and pay lines to the destroy line at -220, so the trigger lines are laid along that
 * path first.
 */
#include "server/store/view/watched_floor.h"

namespace quillmart {
namespace {

constexpr TextId kMissionBoard{106113};

constexpr Vec2 kCustomerSize{352, 440};
constexpr float kCustomerY = 1490;
constexpr float kEntranceX = 1620, kWaitX = 1265, kBuyX = 970, kPayX = 620, kDestroyX = -220;
constexpr Vec2 kOrderBox{740, 1400};
constexpr float kOrderBoxSide = 240, kRimHeight = 10;

// A size left at zero suits a node that is just a point to hang things on, such as the till.
Node& Place(Node& parent, const char* name, Vec2 fromTopLeft, Vec2 size = {0, 0}) {
  return parent.AddChild(name, FromTopLeft(fromTopLeft), size);
}

UIMissionBoard& AddMissionBoard(Ui& ui, Node& room) {
  Node& board = Place(room, "mission_board", {500, 660}, {480, 210});
  board.Add<Box>(BoxStyle{theme::kCream.base, 36, theme::kWoodShade, 14});
  AddLabel(ui, board, "label", kMissionBoard, {0, 52}, {420, 56}, theme::kSmall);
  AddIcon(board, "icons/clock", {-150, -28}, 96);
  return board.Add<UIMissionBoard>(
      AddText(board, "mission_time", {50, -28}, {290, 100}, theme::kHeading.Sized(84)));
}

/// The customers' own elevator, whose display tells which floor this is.
Text& AddCabin(Node& room) {
  // The cabin image gives back its node, so the doors and the sign hang from the cabin and use its
  // coordinates. Each door is 160 wide and stands 80 from the middle, so the two meet at x 0.
  Node& cabin = Place(room, "cabin", {1210, 1080}, {400, 640}).Add<Image>("branch/elevator").node;
  AddImage(cabin, "door", "branch/elevator_door_left", {-80, -65}, {160, 490});
  AddImage(cabin, "door", "branch/elevator_door_right", {80, -65}, {160, 490});
  return AddText(cabin, "floor_sign", {0, 250}, {140, 58}, theme::kLabel.Colored(theme::kSun.base));
}

}  // namespace

WatchedFloor::View WatchedFloor::BuildView(Node& node, Ui& ui) {
  for (const auto& [tag, x] : {std::pair{lines::kWait, kWaitX},
                               {lines::kBuy, kBuyX},
                               {lines::kPay, kPayX},
                               {lines::kDestroy, kDestroyX}}) {
    Place(node, "line", {x - 15, kCustomerY}, {20, 600}).Add<Trigger>(tag);
  }
  Place(node, "stool", kOrderBox + Vec2{0, 158}, {180, 170}).Add<Image>("stage/stool");
  // Toys appear in the middle of the mask, and have sunk out of it 260 lower.
  const Vec2 maskSize{420, 380};
  // With the numbers above, the mask is centred at 1400 - (10 + 190) = 1200 and its lower edge
  // lies at 1390, ten above the middle of the order box. Change the rim or the mask's height and
  // this edge follows.
  const Vec2 mask = kOrderBox - Vec2{0, kRimHeight + maskSize.y / 2};

  // Braced initialisers run in the order written, so this is also the order in which the nodes
  // join the room. The customer positions are relative to the entrance, where their parent node
  // stands: 970 + 40 - 1620 = -610 for the buy line, and -315 for the wait line.
  const View view{
      .missionBoard = AddMissionBoard(ui, node),
      .floorSign = AddCabin(node),
      .clerk = Place(node, "clerk", {370, 1270}, {400, 500}).Add<Doll>(0),
      .counter = Place(node, "counter", {350, 1490}, {580, 260}).Add<Image>("branch/counter"),
      .toyBoxGenerator = Place(node, "order_box_place", kOrderBox, Vec2{kOrderBoxSide}),
      .toyboxMask = Place(node, "order_box_mask", mask, maskSize),
      .showcase = Place(node, "showcase", {500, 905}, {830, 170}),
      .waitCustomerGenObject = Place(node, "customers", {kEntranceX, kCustomerY}, kCustomerSize),
      .leavingLayer = node.AddChild("leaving_customers"),
      .collector = Place(node, "gold_collector", {150, 1385}, {190, 164}).Add<DropItemCollector>(ui),
      .uiCounter = Place(node, "till", {750, 1310}).Add<UICounter>(ui.dt),
      .customerPositions = {Vec2{kBuyX + 40 - kEntranceX, 0}, Vec2{kWaitX + 40 - kEntranceX, 0}},
  };
  // The view is const, but its members are references, so the nodes behind them can still be
  // changed.
  view.toyboxMask.clips = true;
  // The bank stands on the counter, so those who leave pass in front of it.
  view.leavingLayer.BringToFront();
  return view;
}

}  // namespace quillmart
