#pragma once

#include "player/record/packet.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// A finished batch on the conveyor: the toy with its amount, and further on a box.
class MachineToy : public Component {
 public:
  static constexpr float kSide = 92;

  MachineToy(Node& node, Ui& ui, const Packet::MachineToy& packetMachineToy);

  void ToyChangeToBox();
  bool IsBoxed() const { return box.IsActive(); }

  const Packet::MachineToy packetMachineToy;

 private:
  Node& smallSlotImage;
  Node& box;
};

/// The gate over the conveyor that packs each toy as it passes.
class ToyTrigger : public Component {
 public:
  explicit ToyTrigger(Node& node);

  void Pack(MachineToy& toy);

 private:
  Node& lightImage;
};

}  // namespace quillmart
