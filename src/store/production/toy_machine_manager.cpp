/*
 * Builds the rows of machines and the three popups they share, and wires each row's buttons to
 * those popups. A pick-up comes back through the row's signal, which plays a sound, throws a crate
 * if there were toys, and reports progress. Every row is built under its cover; a delayed pass
 * then wakes those whose index is below the player's machine count.
 */
#include "store/production/toy_machine_manager.h"

#include "engine/motion/tween.h"
#include "store/production/machine_popups.h"

namespace quillmart {
namespace {

/// Where the rows stand, from the top of the screen.
constexpr std::array kRowFloors{690.f, 1055.f, 1420.f, 1785.f};
constexpr Seconds kWakeDelay = 2s;
constexpr int kPickUpPass = 4;

// The start is turned into the screen's own coordinates for the new image, while the jump takes
// its goal in world coordinates. Landing destroys the crate.
void ThrowBox(Node& screen, const Node& from, const Node& to) {
  Node& box =
      AddImage(screen, "flying_box", "workshop/crate", screen.ToLocal(from.WorldPosition()), {96, 88}).node;
  tween::Jump(box, to.WorldPosition(), 1, 0.6s).Then([&box] { box.Destroy(); });
}

}  // namespace

ToyMachineManager::ToyMachineManager(Node& node, Ui& ui, DebugPlayerManager& player,
                                     const ProgressLink& progress, Node& popups, Node& warehouse)
    : Component(node) {
  auto& toyCollectPopup = popups.AddChild("collector_contents_popup").Add<ToyCollectPopup>(ui, player.data);
  auto& machinePopup = popups.AddChild("machine_upgrade_popup").Add<ToyMachineUpgradePopup>(ui);
  auto& collectorPopup = popups.AddChild("collector_upgrade_popup").Add<ToyCollectorUpgradePopup>(ui);

  for (int slotIndex = 0; slotIndex < std::ssize(kRowFloors); ++slotIndex) {
    Node& row =
        node.AddChild(fmt::format("machine_row_{}", slotIndex + 1), FromTopLeft({0, kRowFloors[slotIndex]}));
    auto& machine = row.Add<ToyMachine>(ui, player, slotIndex);
    MachineToyCollector& collector = machine.view.toyCollector;
    toyMachineList.push_back(&machine);

    machine.view.upgradeButton.tapped.Connect(*this, [&] { machinePopup.CustomShow(machine); });
    collector.view.upgradeButton.tapped.Connect(*this, [&] { collectorPopup.CustomShow(collector); });
    // The slot is asked of the collector, as the loop's own counter is gone by the time of a tap.
    collector.view.contentsButton.tapped.Connect(*this,
                                                 [&] { toyCollectPopup.CustomShow(collector.slotIndex); });
    machine.pickedUp.Connect(*this, [&](bool hadToys) {
      ui.effects.PlaySound(EffectType::TouchMachine);
      if (hadToys) ThrowBox(node, collector.view.bin.node, warehouse);
      progress.Pass(kPickUpPass);
    });
  }

  After(kWakeDelay, [this, &player] {
    for (ToyMachine* machine : toyMachineList) {
      // Slots count from 0, so a count of 2 wakes rows 0 and 1. The count is read when the delay
      // ends, not at construction.
      if (machine->slotIndex < player.machines.Count()) machine->InitSlot();
    }
  });
}

void ToyMachineManager::Operator() {
  for (ToyMachine* machine : toyMachineList) machine->GenMachineToy();
}

}  // namespace quillmart
