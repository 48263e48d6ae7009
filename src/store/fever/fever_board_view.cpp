/*
 * Builds the widgets of the fever gauge and the sparkles that accompany a fever. `BuildView`
 * returns references that the board keeps and updates.
 */
#include "engine/scene/world.h"
#include "shell/ui/effects.h"
#include "store/fever/fever_board.h"

namespace quillmart {

FeverBoard::View FeverBoard::BuildView(Node& node, Ui& ui) {
  Slider& gauge = AddBar(node, "fever_gauge", {20, 0}, {560, 68}, theme::kCoral);
  AddLabel(ui, node, "caption", TextId{104030}, {-108, 2}, {170, 52}, theme::kBadgeText.Aligned(Align::Left));
  Text& percent =
      AddText(node, "fever_percent", {204, 2}, {140, 52}, theme::kBadgeText.Aligned(Align::Right));
  const Pill countdown = AddPill(node, "fever_time", "icons/clock", {60, 0}, {140, 56});
  // Stays hidden until `EndFever` shows it for a running fever.
  countdown.node.SetActive(false);
  return {gauge, percent, countdown.node, countdown.text,
          AddImage(node, "fever_star", "icons/fever_star", {-252, 2}, {100, 100}).node};
}

Node& FeverBoard::AddFeverEffect() {
  Node& effect = node.AddChild("fever_effect");
  // The repeating job belongs to `effect` and not to the board, so destroying that node is enough
  // to end the sparkles.
  effect.Every(1s, 0.5s, [&effect, &star = view.star] {
    ShowBurst(effect, {effect.world.effectsRandom.Between(-250, 280), 0}, 0.6f);
    Pop(star);
  });
  return effect;
}

}  // namespace quillmart
