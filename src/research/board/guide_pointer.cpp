/*
 * Repeats a hand's stroke between two nodes, asking the route for both ends each time.
 */
#include "research/board/guide_pointer.h"

#include "engine/motion/tween.h"
#include "shell/ui/widgets.h"

namespace quillmart {

GuidePointer::GuidePointer(Node& node, Route route) : Component(node), route(std::move(route)) {
  node.size = {2, 2};
  AddImage(node, "hand", "icons/hand", {23, -94}, {210, 210});
  node.SetActive(false);
}

bool GuidePointer::On() {
  // With no route at the start the job never begins, so the caller has to ask again later.
  if (repeating.IsRunning() || !route()) return false;
  Guide();
  repeating = Every(2s, 2s, [this] { Guide(); });
  return true;
}

void GuidePointer::Off() {
  repeating.Stop();
  // A stroke lasts one of the two seconds, so the hand may still be on its way.
  tween::StopAll(node);
  node.SetActive(false);
}

void GuidePointer::Guide() {
  const std::optional<Stroke> stroke = route();
  node.SetActive(stroke.has_value());
  if (!stroke) return;
  node.BringToFront();
  node.SetWorldPosition(stroke->from.WorldPosition());
  tween::MoveToWorld(node, stroke->to.WorldPosition(), 1s).Eased(Ease::InOutQuad);
}

}  // namespace quillmart
