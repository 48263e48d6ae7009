/*
 * Keeps the bin at the end of a conveyor in step with the player's data, and tells the machine
 * when to stop or run. UpdateData reads the levels and restarts the timers, Receive stores an
 * arriving batch, and both redraw the bin from the stored total. An automatic bin also runs a
 * countdown that moves toys out by itself.
 */
#include "store/production/machine_toy_collector.h"

#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr Seconds kCollectorTick = 0.1s;
// At 0.1 s a tick, one collection takes 10 s.
constexpr int kTicksPerCollection = 100;

}  // namespace

MachineToyCollector::MachineToyCollector(Node& node, Ui& ui, DebugPlayerManager& player, int slotIndex)
    : Component(node), slotIndex(slotIndex), view(BuildView(ui, node, slotIndex)), ui(ui), player(player) {
  view.autoCastingSlider.SetMaxValue(kTicksPerCollection);
}

void MachineToyCollector::UpdateData() {
  packetToyCollector = player.machines.GetSlotCollectorPacket(slotIndex);
  machineCollectLimitCount = packetToyCollector.GetCollectorLimitValue();
  isTopLevel = !player.machines.CanUpgradeToyCollector(slotIndex);
  view.slider.SetMaxValue(float(machineCollectLimitCount));

  const bool automatic = packetToyCollector.autoLv > 0;
  view.upgradeButton.label.text =
      LevelText(ui.dt, automatic ? packetToyCollector.autoLv : packetToyCollector.lv);
  view.front.sprite = automatic ? "workshop/collector_auto_front" : "workshop/collector_front";
  view.autoCastingSlider.node.SetActive(automatic);
  // Stopping the old routine first keeps a single countdown running, and it begins again from 0.
  autoCollecting.Stop();
  if (automatic) autoCollecting = StartRoutine(AutoCollecting());
  ReLoadDataAndUI();

  checkingUpgrade.Stop();
  checkingUpgrade =
      Every(1s, 1s, [this] { view.upgradeAlarmImage.SetActive(CanPay(player, UpgradePrice())); });
}

void MachineToyCollector::Receive(const Packet::MachineToy& toy) {
  if (!IsFull()) player.machines.SaveMachineToy(toy, slotIndex);
  UpdataUI();
  // The check comes after saving, so the batch that fills the bin stops the machine at once.
  if (IsFull()) filled.Emit();
}

void MachineToyCollector::ReLoadDataAndUI() {
  UpdataUI();
  (IsFull() ? filled : available).Emit();
}

void MachineToyCollector::UpdataUI() {
  view.slider.SetValue(float(Total()));
  view.countText.text = fmt::format("{}/{}", Total(), machineCollectLimitCount);
  view.noticeImage.SetActive(IsFull());
  // The heap grows by a box with each share of the limit that is begun.
  const auto& boxes = view.boxes.Children();
  for (int64_t i = 0; i < std::ssize(boxes); ++i)
    boxes[i]->SetActive(Total() * std::ssize(boxes) > i * machineCollectLimitCount);
}

Routine MachineToyCollector::AutoCollecting() {
  for (;;) {
    for (int tick = 0; tick < kTicksPerCollection; ++tick) {
      view.autoCastingSlider.SetValue(float(tick));
      co_await Wait(kCollectorTick);
    }
    player.machines.AutoCollect(slotIndex, packetToyCollector.autoToyCollectorSpec->ThroughputValue);
    // The routine reloads without UpdateData, which would stop this very routine. Room made here
    // emits available, and a machine halted by a full bin runs again.
    ReLoadDataAndUI();
  }
}

std::optional<Price> MachineToyCollector::UpgradePrice() const {
  if (isTopLevel) return std::nullopt;
  if (const auto* automatic = packetToyCollector.autoToyCollectorSpec) return PriceOf(*automatic);
  return PriceOf(*packetToyCollector.toyCollectorSpec);
}

bool MachineToyCollector::ToyCollectorUpgrade() {
  if (!Pay(player, UpgradePrice())) return false;
  player.machines.UpgradeToyCollector(slotIndex);
  // The new limit can leave a full bin with room, and the reload inside this call then restarts
  // the machine.
  UpdateData();
  return true;
}

}  // namespace quillmart
