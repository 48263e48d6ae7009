#pragma once

#include <deque>

#include "store/production/machine_toy.h"
#include "store/production/machine_toy_collector.h"

namespace quillmart {

/// One row of the workshop: a machine that makes the toy of its slot, its conveyor and its collector.
/// It stays under its cover until `InitSlot`. The node's position is the left end of the row's floor.
class ToyMachine : public Component {
 public:
  ToyMachine(Node& node, Ui& ui, DebugPlayerManager& player, int slotIndex);

  void InitSlot();
  /// Does nothing until the player has found a toy.
  void StartProduceToy();
  /// The work on the unfinished toy is lost, and the conveyor stands still.
  void StopProduceToy();
  bool IsProducing() const { return produceState; }
  /// Puts the toy in work on the conveyor at once.
  void GenMachineToy();
  void ClearMachineToy();
  /// Empties the collector into the warehouse, and runs on.
  void PickUp();

  const DT::MachineSpec& GetMachineSpec() const { return *machineSpec; }
  /// Nothing at the top level.
  std::optional<Price> UpgradePrice() const { return PriceOf(*machineSpec, !isTopLevel); }
  /// False when the gold falls short.
  bool Upgrade();

  const int slotIndex;
  Signal<bool> pickedUp;  ///< With whether there was anything to pick up.

  struct View {
    Button& machineBlock;
    Node& machineObj;
    Image& conveyor;
    Node& belt;  ///< Holds the toys.
    ToyTrigger& packer;
    Button& machine;
    Image& machineImage;
    Node& gear;
    Slider& genSlider;
    FaceButton& upgradeButton;
    Node& upgradeAlram;
    FaceButton& powerSwitch;
    MachineToyCollector& toyCollector;
  };
  const View view;

 private:
  static View BuildView(Ui& ui, Node& node, DebugPlayerManager& player, int slotIndex);

  Routine Produce();
  void RunBelt();
  void MoveBelt();
  void NextFrameOfMachine();
  void SetProduceState(bool value);
  void UpgradeAdapt();

  Ui& ui;
  DebugPlayerManager& player;
  const DT::MachineSpec* machineSpec = nullptr;
  bool isTopLevel = false;
  Packet::MachineToy packetMachineToy;
  std::deque<MachineToy*> machineToyObjList;  ///< Oldest first.
  bool produceState = false;
  int grade = 0;
  Job producing;
  Job beltMoving;
};

}  // namespace quillmart
