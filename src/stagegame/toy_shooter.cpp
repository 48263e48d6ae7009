/*
 * Passes a toy on in two flights. A toy from the list is thrown at the muzzle, whose trigger
 * catches it as it falls; the caught node is then destroyed and a new one with the same toy is
 * shot at the customer in front.
 */
#include "stagegame/toy_shooter.h"

#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "stagegame/flying_toy.h"
#include "stagegame/stage.h"

namespace quillmart {

ToyShooter::ToyShooter(Node& node, Ui& ui, Stage& stage, Node& sky)
    : Component(node),
      ui(ui),
      stage(stage),
      sky(sky),
      cannon(AddImage(node, "cannon", "stage/shooter", {0, 0}, node.size).node),
      muzzle(node.AddChild("muzzle", node.size * Vec2{0.28f, 0.27f}, {90, 50})) {
  Trigger& mouth = muzzle.Add<Trigger>();
  mouth.Watch(MoveToyToToyBox::kTag);
  mouth.entered.Connect(*this, [this](Trigger& core) {
    // The trigger sits on the toy's core, a child node, so the toy itself is the parent.
    Node& caught = *core.node.Parent();
    ToyMoveToCustomer(caught.Get<FlyingToy>()->GetDtToy(), muzzle.WorldPosition());
    caught.Destroy();
    Recoil();
  });
}

Node& ToyShooter::AddToy(Vec2 at) { return sky.AddChild("toyImage", sky.ToLocal(at), {150, 150}); }

void ToyShooter::ToyMoveToCounter(const DtToy& toy, Vec2 from) {
  AddToy(from).Add<MoveToyToToyBox>(ui, toy, muzzle.WorldPosition());
}

void ToyShooter::ToyMoveToCustomer(const DtToy& toy, Vec2 from) {
  // Aims at the seat rather than the customer's present place, as they may still be walking. With
  // nobody in front the toy is lost, and only the puff shows.
  if (const Customer* customer = stage.GetOrderCustomer())
    AddToy(from).Add<MoveToyToCustomer>(ui, toy, stage, customer->Seat());
  Emit(sky, sky.ToLocal(from), {.sprites = {"effects/puff"}, .count = 5, .size = 90, .reach = 110});
}

void ToyShooter::Recoil() {
  ui.effects.PlaySound(EffectType::ToyJump);
  // Set outright rather than added, so quick shots do not push the cannon further and further
  // back.
  cannon.position = {-28, 0};
  tween::MoveX(cannon, 0, 0.25s).Eased(Ease::OutBack);
}

}  // namespace quillmart
