#pragma once

#include "engine/scene/trigger.h"
#include "shell/ui/ui.h"

namespace quillmart {

class Stage;

/// A toy on a curve through its target. Unless it is caught it flies on, out of sight, and is removed.
class FlyingToy : public Component {
 public:
  const DtToy& GetDtToy() const { return _dtToy; }

 protected:
  /// `target` is on the canvas, and the curve bends towards a point `lift` above it.
  FlyingToy(Node& node, Ui& ui, const DtToy& toy, Vec2 target, float lift, float speed);

  /// After every move; the target lies at `t` = 1.
  virtual void Moved(float t, bool falling) = 0;

 private:
  Routine Fly(Vec2 m_targetPos, float lift, float m_speed);

  const DtToy& _dtToy;
};

/// A toy thrown to the shooter, which can catch it only as it falls.
class MoveToyToToyBox : public FlyingToy {
 public:
  static constexpr const char* kTag = "Toy";

  MoveToyToToyBox(Node& node, Ui& ui, const DtToy& toy, Vec2 shooter);

 private:
  void Moved(float, bool falling) override { trigger.enabled |= falling; }

  Trigger& trigger;
};

/// A toy shot to the order customer, who takes it as it arrives if they still want one.
class MoveToyToCustomer : public FlyingToy {
 public:
  MoveToyToCustomer(Node& node, Ui& ui, const DtToy& toy, Stage& stage, Vec2 customer);

 private:
  void Moved(float t, bool) override;

  Stage& stage;
  bool offered = false;
};

}  // namespace quillmart
