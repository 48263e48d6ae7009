/*
 * Shows one toy as a cell that can be tapped, lifted or used to scroll its list. DragToy sorts
 * each touch into one of these by its travel, and passes the sideways ones on to the list. The
 * slot then emits toyTouched only for a tap that did not become a drag.
 */
#include "stagegame/product_toy_slot.h"

#include "engine/motion/tween.h"

namespace quillmart {

DragToy::DragToy(Node& node, Touchable& cell, const Image& toy, ScrollView& list, Node& sky)
    : Component(node), toy(toy), list(list), sky(sky) {
  cell.pressed.Connect(*this, [this](const Touch&) { gesture = Gesture::Undecided; });
  cell.dragged.Connect(*this, [this](const Touch& touch) { Follow(touch); });
  cell.released.Connect(*this, [this](const Touch& touch) { End(touch); });
}

void DragToy::Begin(const Touch& touch) {
  constexpr float kLeastTravel = 30;
  const Vec2 travel = glm::abs(touch.point - touch.start);
  // Travel is measured from the start of the touch: (20, 20) is about 28 long and decides nothing
  // yet, (25, 20) is about 32 and scrolls, (20, 25) carries. Equal parts carry too.
  if (glm::length(travel) < kLeastTravel) return;
  gesture = travel.x > travel.y ? Gesture::Scrolling : Gesture::Carrying;
  // The press went to the cell, so the list is given one of its own before Follow sends it the
  // drags.
  if (gesture == Gesture::Scrolling) return list.pressed.Emit(touch);
  genObject = AddImage(sky, "dragged_toy", toy.sprite, {0, 0}, toy.node.size).node;
  tween::Scale(*genObject, 1.5f, 0.1s);
}

void DragToy::Follow(const Touch& touch) {
  if (gesture == Gesture::Undecided) Begin(touch);
  if (gesture == Gesture::Scrolling) list.dragged.Emit(touch);
  if (genObject) genObject->SetWorldPosition(touch.point);
}

// The gesture is left as it is until the next press, because the tap handler still asks
// WasDragged. The handle is emptied at once, so later drags no longer move the shrinking copy.
void DragToy::End(const Touch& touch) {
  if (gesture == Gesture::Scrolling) list.released.Emit(touch);
  if (Node* carried = std::exchange(genObject, {}).Get())
    tween::Scale(*carried, 1, 0.1s).Then([carried] { carried->Destroy(); });
}

ProductToySlot::ProductToySlot(Node& node, Ui& ui, const DtToy& toy, int count, ScrollView& list, Node& sky)
    : Component(node) {
  node.Add<Box>(theme::kSlot);
  const Image& image = AddImage(node, "toy", ui.ToySprite(toy.Id), {0, 6}, node.size * 0.8f);
  if (count > 0) {
    AddLabel(ui, node, "count", fmt::format("×{}", count), node.size * Vec2{0.16f, -0.32f}, {110, 54},
             theme::kBadgeText.Aligned(Align::Right));
  }
  Button& button = MakeButton(ui, node);
  const DragToy& drag = node.Add<DragToy>(button, image, list, sky);
  button.tapped.Connect(*this, [this, &toy, &image, &drag] {
    if (!drag.WasDragged()) toyTouched.Emit(toy, image.node.WorldPosition());
  });
}

}  // namespace quillmart
