#pragma once

#include "shell/ui/widgets.h"
#include "store/production/price.h"

namespace quillmart {

/// The bin at the end of a conveyor. An automatic one sends some of its toys to the warehouse by itself.
class MachineToyCollector : public Component {
 public:
  MachineToyCollector(Node& node, Ui& ui, DebugPlayerManager& player, int slotIndex);

  /// Reads the collector's levels again, and restarts its countdown.
  void UpdateData();
  /// Takes in as much of the batch as there is room for.
  void Receive(const Packet::MachineToy& toy);
  bool IsFull() const { return Total() >= machineCollectLimitCount; }

  /// Nothing at the top level.
  std::optional<Price> UpgradePrice() const;
  /// False when the gold falls short.
  bool ToyCollectorUpgrade();

  const int slotIndex;
  Packet::ToyCollector packetToyCollector;

  Signal<> filled;     ///< The machine has to stop.
  Signal<> available;  ///< The machine may run.

  struct View {
    Button& bin;
    Node& boxes;
    Image& front;
    Slider& slider;
    Text& countText;
    Slider& autoCastingSlider;
    Node& noticeImage;
    Button& contentsButton;
    FaceButton& upgradeButton;
    Node& upgradeAlarmImage;
  };
  const View view;

 private:
  static View BuildView(Ui& ui, Node& node, int slotIndex);

  int Total() const { return player.data.totalMachineCollectCountList.at(slotIndex); }
  void ReLoadDataAndUI();
  void UpdataUI();
  Routine AutoCollecting();

  Ui& ui;
  DebugPlayerManager& player;
  int machineCollectLimitCount = 5;
  bool isTopLevel = false;
  Job autoCollecting;
  Job checkingUpgrade;
};

}  // namespace quillmart
