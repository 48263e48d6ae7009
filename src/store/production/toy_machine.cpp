/*
 * Runs one production slot: a routine builds up batches, the belt carries them under the packer,
 * and the collector takes them in. The collector's signals drive the machine, so a full bin halts
 * it and a bin with room starts it. The production state, the routine and the belt are kept
 * together by StartProduceToy, StopProduceToy and RunBelt. InitSlot opens the slot and must run
 * before production, because it loads the machine's row.
 */
#include "store/production/toy_machine.h"

#include "shell/ui/notices.h"
#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr Seconds kTick = 0.1s;
constexpr int kAnimationFrames = 4;
constexpr float kDegreesPerTooth = 45;
// The distance of one call of MoveBelt, fixed per frame and not measured from the time passed.
constexpr float kBeltStep = kWorldUnit * kFrameTime;

}  // namespace

ToyMachine::ToyMachine(Node& node, Ui& ui, DebugPlayerManager& player, int slotIndex)
    : Component(node),
      slotIndex(slotIndex),
      view(BuildView(ui, node, player, slotIndex)),
      ui(ui),
      player(player) {
  view.machineBlock.tapped.Connect(*this, [&ui] { ui.notices.ShowNoticePopup(NoticeId::NotAvailable); });
  view.machine.tapped.Connect(*this, [this] { PickUp(); });
  view.powerSwitch.tapped.Connect(*this, [this] { produceState ? StopProduceToy() : StartProduceToy(); });

  MachineToyCollector& collector = view.toyCollector;
  collector.filled.Connect(*this, [this] { StopProduceToy(); });
  collector.available.Connect(*this, [this] { StartProduceToy(); });
  collector.view.bin.tapped.Connect(*this, [this] {
    if (view.toyCollector.IsFull()) PickUp();
  });
  // Sets the switch's text and colour and hides the progress bar before the slot is opened.
  SetProduceState(false);
}

void ToyMachine::InitSlot() {
  view.machineBlock.node.SetActive(false);
  view.machineObj.SetActive(true);
  // The row must be loaded before UpdateData below, which can emit available and so start a
  // routine that reads it.
  UpgradeAdapt();
  Every(1s, 1s, [this] { view.upgradeAlram.SetActive(CanPay(player, UpgradePrice())); });
  view.toyCollector.UpdateData();
}

void ToyMachine::StartProduceToy() {
  // The collector repeats its available signal, so a running machine ignores it and keeps its
  // progress.
  if (produceState || !player.machines.IsAvailableGenMachineToy()) return;
  SetProduceState(true);
  producing = StartRoutine(Produce());
}

void ToyMachine::StopProduceToy() {
  // Progress on the current batch is lost. Toys already on the belt stay where they are and move
  // on at the next start.
  producing.Stop();
  SetProduceState(false);
}

void ToyMachine::SetProduceState(bool value) {
  produceState = value;
  view.genSlider.SetValue(0);
  view.genSlider.node.SetActive(produceState);
  view.powerSwitch.SetTone(produceState ? theme::kMint : theme::kCoral);
  view.powerSwitch.label.text = OnOffText(ui.dt, produceState);
  RunBelt();
}

Routine ToyMachine::Produce() {
  for (;;) {
    packetMachineToy = player.machines.CreateMachineToy(slotIndex);
    const float task = packetMachineToy.toyData->task;
    view.genSlider.SetMaxValue(task);
    float genPoint = 0;
    // With a task of 10 and a productivity of 4, the points go 4, 8, 12. The third tick makes the
    // batch and ends the loop, and the extra 2 are not carried over. The row is read at each tick,
    // so an upgrade counts within the batch.
    do {
      genPoint += machineSpec->Productivity;
      view.genSlider.SetValue(genPoint);
      if (task <= genPoint) GenMachineToy();
      NextFrameOfMachine();
      co_await Wait(kTick);
    } while (genPoint < task);
    co_await Wait(kTick);
  }
}

void ToyMachine::NextFrameOfMachine() {
  grade = (grade + 1) % kAnimationFrames;
  // The four frames turn the gear by 0, 11.25, 22.5 and 33.75 degrees. The next step would be a
  // whole tooth, so going back to 0 looks like smooth turning.
  view.gear.rotation = -kDegreesPerTooth * float(grade) / kAnimationFrames;
  view.conveyor.sprite = grade < kAnimationFrames / 2 ? "workshop/conveyor" : "workshop/conveyor_2";
}

void ToyMachine::GenMachineToy() {
  if (!packetMachineToy.dtToy) return;
  // Positions on the belt count from its middle, so a toy starts at the left end.
  Node& toy = view.belt.AddChild("conveyor_toy", {-view.belt.size.x / 2, 0}, Vec2{MachineToy::kSide});
  machineToyObjList.push_back(&toy.Add<MachineToy>(ui, packetMachineToy));
  RunBelt();
}

void ToyMachine::ClearMachineToy() {
  // The list holds plain pointers to the toys, so it is emptied before they are destroyed.
  machineToyObjList.clear();
  view.belt.DestroyChildren();
  RunBelt();
}

/// The belt moves exactly while the machine runs, and an empty one costs no time.
void ToyMachine::RunBelt() {
  if (!produceState || machineToyObjList.empty()) return beltMoving.Stop();
  if (!beltMoving.IsRunning()) beltMoving = EveryFrame([this] { MoveBelt(); });
}

void ToyMachine::MoveBelt() {
  // The packer's position is turned into the belt's own coordinates, in which the toys move.
  const float packerX = view.packer.node.position.x - view.belt.position.x;
  for (MachineToy* toy : machineToyObjList) {
    toy->node.position.x += kBeltStep;
    if (!toy->IsBoxed() && toy->node.position.x >= packerX) view.packer.Pack(*toy);
  }
  // There is a front toy here because RunBelt stops the belt when the list is empty. Toys share
  // one speed, so the oldest arrives first.
  MachineToy& oldest = *machineToyObjList.front();
  if (oldest.node.position.x < view.belt.size.x / 2) return;
  machineToyObjList.pop_front();
  oldest.node.Destroy();
  view.toyCollector.Receive(oldest.packetMachineToy);
  RunBelt();
}

void ToyMachine::PickUp() {
  // Read before the move to storage, which changes the count.
  const bool hadToys = player.data.totalMachineCollectCountList.at(slotIndex) > 0;
  player.machines.MachineToyCollecterMoveToStorage(slotIndex);
  // The reload emits available once the bin has room, which also starts a machine that was
  // standing still.
  view.toyCollector.UpdateData();
  pickedUp.Emit(hadToys);
}

bool ToyMachine::Upgrade() {
  if (!Pay(player, UpgradePrice())) return false;
  player.machines.UpgradeToyMachine(slotIndex);
  UpgradeAdapt();
  return true;
}

void ToyMachine::UpgradeAdapt() {
  // The row is cached, so this has to run again after each change of level.
  machineSpec = &player.machines.GetMachineSpec(slotIndex);
  isTopLevel = !player.machines.CanUpgradeToyMachine(slotIndex);
  view.upgradeButton.label.text = LevelText(ui.dt, machineSpec->Lv);
}

}  // namespace quillmart
