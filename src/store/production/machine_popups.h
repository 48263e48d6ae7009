/*
 * Declares the popups of the production line. Each is built once and pointed at a machine, a
 * collector or a slot by CustomShow, which also fills it.
 */
#pragma once

#include "shell/ui/lists.h"
#include "shell/ui/upgrade_popup.h"
#include "store/production/toy_machine.h"

namespace quillmart {

class ToyMachineUpgradePopup : public UpgradePopup {
 public:
  ToyMachineUpgradePopup(Node& node, Ui& ui);

  void CustomShow(ToyMachine& machine);

 private:
  void Refresh();

  // Refresh and the upgrade button follow this handle, so CustomShow has to set it first.
  Handle<ToyMachine> machineSlot;
};

class ToyCollectorUpgradePopup : public UpgradePopup {
 public:
  ToyCollectorUpgradePopup(Node& node, Ui& ui);

  void CustomShow(MachineToyCollector& collector);

 private:
  void Refresh();

  Handle<MachineToyCollector> machineToyCollector;
};

/// Lists what a collector holds.
class ToyCollectPopup : public PopupController {
 public:
  ToyCollectPopup(Node& node, Ui& ui, const PlayerData& data);

  void CustomShow(int slotIndex);

 private:
  // Held by reference, so the player's data must outlive the popup.
  const PlayerData& data;
  ScrollView_V& popupListScrollView;
  Node& emptyNote;
};

}  // namespace quillmart
