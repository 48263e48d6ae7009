#pragma once

#include "engine/scene/node.h"
#include "shell/ui/ui.h"

namespace quillmart {

class Stage;

/// The cannon on the shop floor: it catches the toys that are thrown to it, and fires them at the order
/// customer.
class ToyShooter : public Component {
 public:
  /// Toys fly as children of `sky`.
  ToyShooter(Node& node, Ui& ui, Stage& stage, Node& sky);

  // `from` is a point of the canvas.
  void ToyMoveToCounter(const DtToy& toy, Vec2 from);
  /// With nobody at the counter, the toy goes in a puff.
  void ToyMoveToCustomer(const DtToy& toy, Vec2 from);

 private:
  Node& AddToy(Vec2 at);
  void Recoil();

  Ui& ui;
  Stage& stage;
  Node& sky;
  Node& cannon;
  Node& muzzle;
};

}  // namespace quillmart
