// The nodes of a workshop row. Heights are measured up from the row's floor.
#include "store/production/toy_machine.h"
#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr TextId kComingSoon{105027};

constexpr int kMachineLooks = 3;
constexpr Vec2 kMachineSize{380, 320};
// The height of 160 is half the picture's 320, so the machine stands on the floor.
constexpr Vec2 kMachineCenter{420, 160};
constexpr Vec2 kBinSize{260, 170};
constexpr Vec2 kBinCenter{1160, 85};
constexpr float kControlsY = 292;

std::string Named(const char* thing, int slotIndex) { return fmt::format("{}_{}", thing, slotIndex + 1); }

// The whole cover is the button, with the price and the notice as its children. The price table is
// keyed from 1, so slot 0 reads the price under key 1.
Button& AddCover(Ui& ui, Node& row, int slotIndex) {
  Node& cover = AddImage(row, Named("locked_machine", slotIndex), "workshop/machine_locked", kMachineCenter,
                         kMachineSize)
                    .node;
  const DT::MachineSlotPrice& price = ui.dt.tables.dicMachineSlotPrice.At(slotIndex + 1);
  AddPill(cover, "slot_price", "icons/coin", {420, -50}, {320, 88}).text.text =
      ui.dt.GetShortPriceText(price.GoldValue, price.GoldUnit);
  AddLabel(ui, cover, "coming_soon", kComingSoon, {420, 50}, {420, 64},
           theme::kLabel.Colored(theme::kSoftInk));
  return MakeButton(ui, cover);
}

}  // namespace

// The cover and the working parts are siblings, so one can be shown without the other. The list
// returned at the end follows the order of the fields in View; they are references, so each part
// has to exist by then.
ToyMachine::View ToyMachine::BuildView(Ui& ui, Node& node, DebugPlayerManager& player, int slotIndex) {
  Button& cover = AddCover(ui, node, slotIndex);
  Node& row = node.AddChild("working");
  row.SetActive(false);

  Image& conveyor = AddImage(row, "conveyor", "workshop/conveyor", {800, 80}, {480, 160});
  // The belt's lower edge is at 152, while the conveyor, 160 high around 80, ends at 160. The toys
  // thus stand 8 deep in its picture.
  Node& belt = row.AddChild("belt", {815, 152 + MachineToy::kSide / 2}, {510, MachineToy::kSide});
  auto& packer = row.AddChild("packer", {880, 210}, {120, 130}).Add<ToyTrigger>();

  // The pictures go round: slots 0, 1 and 2 use 1, 2 and 3, and a slot 3 uses 1 again.
  Image& machine = AddImage(row, Named("machine", slotIndex),
                            fmt::format("workshop/machine_{}", slotIndex % kMachineLooks + 1), kMachineCenter,
                            kMachineSize);
  Button& pickUp = machine.node.Add<Button>();
  AddIcon(machine.node, ui.ToySprite(slotIndex + 1), FromTopLeft({212, 174}, kMachineSize), 104);
  Node& gear =
      AddImage(machine.node, "gear", "workshop/gear", FromTopLeft({84, 226}, kMachineSize), {104, 104}).node;
  Slider& progress =
      AddBar(machine.node, "progress", FromTopLeft({232, 272}, kMachineSize), {180, 34}, theme::kSun);

  FaceButton& upgrade =
      AddLevelButton(ui, row, Named("machine_upgrade", slotIndex), "icons/wrench", {800, 50});
  FaceButton& power = AddButton(ui, row, Named("machine_switch", slotIndex), {1356, 206}, {140, 104}, {});
  power.label.style = theme::kBadgeText;

  auto& collector = row.AddChild("collector").Add<MachineToyCollector>(ui, player, slotIndex);
  return {cover,
          row,
          conveyor,
          belt,
          packer,
          pickUp,
          machine,
          gear,
          progress,
          upgrade,
          AddUpgradeMark(upgrade),
          power,
          collector};
}

// The bin is a button and carries the crates, the plate, the countdown and the full mark, whose
// places are measured from its centre. The upgrade and contents buttons hang on the collector's
// node instead, and keep the row's coordinates.
MachineToyCollector::View MachineToyCollector::BuildView(Ui& ui, Node& node, int slotIndex) {
  Node& bin =
      AddImage(node, Named("collector", slotIndex), "workshop/collector_back", kBinCenter, kBinSize).node;
  Node& boxes = bin.AddChild("boxes");
  // The upper two crates reach up to 104 + 33 = 137 and stick out over the bin's top edge at 85,
  // while the lower three end close to it.
  for (const Vec2 at : {Vec2{-68, 50}, Vec2{68, 50}, Vec2{0, 54}, Vec2{-34, 104}, Vec2{36, 102}})
    AddImage(boxes, "box", "workshop/crate", at, {72, 66});
  // Added after the crates, so that it is drawn over them and they seem to lie inside.
  Image& front = AddImage(bin, "front", "", {0, 0}, kBinSize);

  // The fill creeps across the plate, behind the count.
  Node& plate = bin.AddChild("plate", FromTopLeft({130, 108}, kBinSize), {170, 50});
  Slider& fill = plate.Add<Slider>(AddBox(plate, "fill", {0, 0}, plate.size, {theme::kSun.base, 20}).node);
  Text& count = AddText(plate, Named("collector_count", slotIndex), {0, 0}, {166, 48}, theme::kSmall);

  FaceButton& upgrade =
      AddLevelButton(ui, node, Named("collector_upgrade", slotIndex), "icons/box", {1130, kControlsY});
  return {bin.Add<Button>(),
          boxes,
          front,
          fill,
          count,
          AddBar(bin, "auto_countdown", {0, -84}, {170, 28}, theme::kSky),
          AddFullMark(ui, bin, Named("collector_full", slotIndex), {0, 78}),
          AddIconButton(ui, node, Named("collector_contents", slotIndex), "icons/info", {1356, 62},
                        theme::kSky, 100),
          upgrade,
          AddUpgradeMark(upgrade)};
}

}  // namespace quillmart
