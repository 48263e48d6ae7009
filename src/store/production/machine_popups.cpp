/*
 * Shows three popups about the production line: the upgrade of a machine, the upgrade of its
 * collector, and the list of toys a collector holds. Both upgrade popups are shared between slots:
 * CustomShow picks the target, Refresh fills the sheet from its current row, and the button asks
 * the target to upgrade itself. Payment and level changes stay with the target, and the popup just
 * celebrates a success and reads the rows again. The contents list reads the player's data
 * directly.
 */
#include "store/production/machine_popups.h"

#include "store/production/workshop_widgets.h"

namespace quillmart {
namespace {

constexpr TextId kMachineTitle{105028};
constexpr TextId kCollectorTitle{105029};
constexpr TextId kContentsTitle{105030};
constexpr TextId kManualLevel{105031};
constexpr TextId kAutoLevel{105032};
constexpr TextId kBinIsEmpty{105033};
constexpr TextId kHowToPickUp{105034};

constexpr UpgradeStat kProductivityStat{"productivity", TextId{105035}};
constexpr UpgradeStat kProductionStat{"production", TextId{105036}};
constexpr UpgradeStat kThroughputStat{"throughput", TextId{105037}};
constexpr UpgradeStat kAutoSystemStat{"auto_system", TextId{105038}};

std::vector<UpgradeSheet::Change> AutomaticChanges(const DTHandler& dt, const DT::AutoToyCollectorSpec& row) {
  // An automatic collector stays automatic at the next level, so the last line reads on both
  // before and after.
  return {{dt.Format(kAutoLevel, row.Lv), dt.Format(kAutoLevel, row.Lv + 1)},
          NumberChange(row.StorageLimitValue, row.NextStorageLimitValue),
          NumberChange(row.ThroughputValue, row.NextThroughputValue),
          {OnOffText(dt, true), OnOffText(dt, true)}};
}

std::vector<UpgradeSheet::Change> ManualChanges(const DTHandler& dt, const DT::ToyCollectorSpec& row) {
  // The level after the top manual one is automatic level 1. The right-hand column then shows that
  // level, a throughput going from 0 to 1, and the system turning from off to on. Below it,
  // throughput stays 0 and the system stays off.
  const bool turnsAutomatic = row.Lv == Machines::kTopManualLevel;
  return {{dt.Format(kManualLevel, row.Lv),
           turnsAutomatic ? dt.Format(kAutoLevel, 1) : dt.Format(kManualLevel, row.Lv + 1)},
          NumberChange(row.StorageLimitValue, row.NextStorageLimitValue),
          NumberChange(0, turnsAutomatic ? 1 : 0),
          {OnOffText(dt, false), OnOffText(dt, turnsAutomatic)}};
}

}  // namespace

ToyMachineUpgradePopup::ToyMachineUpgradePopup(Node& node, Ui& ui)
    : UpgradePopup(node, ui, kMachineTitle, "",
                   {kLevelStat, kSpeedStat, kProductivityStat, kProductionStat}) {
  sheet.button.tapped.Connect(*this, [this] {
    // The target is looked up at the tap, so one connection serves whichever machine was shown
    // last. An upgrade that isn't paid for skips the celebration.
    if (machineSlot->Upgrade()) Celebrate();
    Refresh();
  });
}

void ToyMachineUpgradePopup::CustomShow(ToyMachine& machine) {
  machineSlot = machine;
  picture.sprite = machine.view.machineImage.sprite;
  // The icons of the machine shown before would otherwise stay under the new ones.
  picture.node.DestroyChildren();
  // Slots count from 0 and toy sprites from 1 here, so slot 0 shows toy 1.
  AddIcon(picture.node, ui.ToySprite(machine.slotIndex + 1), {20, -13}, 94);
  AddIcon(picture.node, "workshop/gear", {-96, -60}, 94);
  Show();
  Refresh();
}

void ToyMachineUpgradePopup::Refresh() {
  const DT::MachineSpec& row = machineSlot->GetMachineSpec();
  sheet.Fill({NumberChange(row.Lv, row.Lv + 1),
              NumberChange(row.ProductionSpeed, row.NextProductionSpeed),
              NumberChange(row.Productivity, row.NextProductivity),
              {ui.dt.GetGoldPriceText(row.ProductionValue, row.ProductionUnit)}},
             PriceText(ui.dt, machineSlot->UpgradePrice()));
}

ToyCollectorUpgradePopup::ToyCollectorUpgradePopup(Node& node, Ui& ui)
    : UpgradePopup(node, ui, kCollectorTitle, "",
                   {kLevelStat, kStorageStat, kThroughputStat, kAutoSystemStat}) {
  picture.node.size = {364, 238};
  picture.node.position.y -= 30;
  AddImage(picture.node, "boxes", "icons/box", {0, -32}, {64, 64});
  sheet.button.tapped.Connect(*this, [this] {
    if (machineToyCollector->ToyCollectorUpgrade()) Celebrate();
    Refresh();
  });
}

void ToyCollectorUpgradePopup::CustomShow(MachineToyCollector& collector) {
  machineToyCollector = collector;
  Show();
  Refresh();
}

void ToyCollectorUpgradePopup::Refresh() {
  // A successful upgrade replaces this packet and may change the front sprite, so both are read
  // again on each refresh.
  const Packet::ToyCollector& packet = machineToyCollector->packetToyCollector;
  picture.sprite = machineToyCollector->view.front.sprite;
  // The automatic row goes first. The manual row is followed just when there is no automatic one.
  sheet.Fill(packet.autoToyCollectorSpec ? AutomaticChanges(ui.dt, *packet.autoToyCollectorSpec)
                                         : ManualChanges(ui.dt, *packet.toyCollectorSpec),
             PriceText(ui.dt, machineToyCollector->UpgradePrice()));
}

ToyCollectPopup::ToyCollectPopup(Node& node, Ui& ui, const PlayerData& data)
    : PopupController(node, ui, {.title = kContentsTitle, .size = {1120, 700}}),
      data(data),
      popupListScrollView(body.AddChild("toy_list", {0, 50}, {960, 280}).Add<ScrollView_V>(Vec2{940, 220})),
      emptyNote(AddLabel(ui, body, "empty_note", kBinIsEmpty, {0, 60}, {900, 200}, theme::kBody).node) {
  AddLabel(ui, body, "how_to", kHowToPickUp, {0, -200}, {900, 130}, theme::kNote.Sized(44));
}

void ToyCollectPopup::CustomShow(int slotIndex) {
  Show();
  popupListScrollView.RemoveSlot();
  // The ids and the counts are parallel lists: entry i of one belongs to entry i of the other. The
  // rows are a snapshot, as nothing here redraws them while the popup is open.
  const IntList& ids = data.machineToyIdList.at(slotIndex);
  for (size_t i = 0; i < ids.size(); ++i) {
    Node& row = popupListScrollView.AddSlot(fmt::format("toy_{}", ids[i]));
    AddToyCard(ui, row, ids[i]);
    AddLabel(ui, row, "amount", std::to_string(data.machineCollectToyCount.at(slotIndex).at(i)), {340, 6},
             {180, 80}, theme::kHeading);
    AddLabel(ui, row, "toy_name", TextId{ui.dt.tables.dicToy.At(ids[i]).name}, {-10, 6}, {480, 80},
             theme::kAmount.Aligned(Align::Left));
  }
  emptyNote.SetActive(ids.empty());
}

}  // namespace quillmart
