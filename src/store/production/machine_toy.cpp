/*
 * Draws a batch on the conveyor and the gate that packs it. Pack swaps the toy's picture for a
 * crate and flashes the gate's light; the packet inside the toy stays as it was.
 */
#include "store/production/machine_toy.h"

#include "engine/motion/tween.h"

namespace quillmart {

MachineToy::MachineToy(Node& node, Ui& ui, const Packet::MachineToy& packetMachineToy)
    : Component(node),
      packetMachineToy(packetMachineToy),
      smallSlotImage(AddIcon(node, ui.ToySprite(packetMachineToy.dtToy->Id), {0, -4}, kSide).node),
      box(AddImage(node, "box", "workshop/crate", {0, -10}, {80, 74}).node) {
  // The amount hangs under the toy's picture, so it disappears with it when the box takes over.
  AddLabel(ui, smallSlotImage, "amount", std::to_string(packetMachineToy.amount), {34, -22}, {90, 50},
           theme::kBadgeText);
  box.SetActive(false);
}

void MachineToy::ToyChangeToBox() {
  smallSlotImage.SetActive(false);
  box.SetActive(true);
}

ToyTrigger::ToyTrigger(Node& node)
    : Component(node.Add<Image>("workshop/packer").node),
      lightImage(
          AddBox(node, "light", {0, 27}, {44, 44}, {theme::kSun.base, theme::kFullyRound, theme::kInk, 5})
              .node) {
  lightImage.alpha = 0;
}

void ToyTrigger::Pack(MachineToy& toy) {
  toy.ToyChangeToBox();
  tween::Fade(lightImage, 1, 0.3s).OnClock(Clock::Real);
  // The fall starts when the rise of 0.3 s is due to end, so a flash lasts about half a second.
  After(0.3s, [this] { tween::Fade(lightImage, 0, 0.2s); });
}

}  // namespace quillmart
