/*
 * Moves a toy step by step along a curve set by its start, its target and a point above the
 * target, and reports each step to the subclass through Moved. One kind arms a trigger for the
 * shooter's mouth, the other offers itself to the customer in front.
 */
#include "stagegame/flying_toy.h"

#include "shell/ui/effects.h"
#include "stagegame/stage.h"

namespace quillmart {

FlyingToy::FlyingToy(Node& node, Ui& ui, const DtToy& toy, Vec2 target, float lift, float speed)
    : Component(node), _dtToy(toy) {
  node.Add<Image>(ui.ToySprite(toy.Id));
  StartRoutine(Fly(target, lift, speed));
}

Routine FlyingToy::Fly(Vec2 m_targetPos, float lift, float m_speed) {
  constexpr float kEndOfCurve = 3;
  const Vec2 m_startPos = node.WorldPosition();
  const Vec2 m_centerPos = m_targetPos + Vec2{0, lift};
  for (float m_currTime = 0; m_currTime < kEndOfCurve;) {
    co_await Wait(kStep);
    m_currTime += kFrameTime * m_speed;
    const Vec2 point = Util::Bezier3(m_startPos, m_centerPos, m_targetPos, m_currTime);
    // Must be worked out before the node is moved, while it still holds the last point.
    const bool falling = point.y < node.WorldPosition().y;
    node.SetWorldPosition(point);
    Moved(m_currTime, falling);
  }
  node.Destroy();
}

MoveToyToToyBox::MoveToyToToyBox(Node& node, Ui& ui, const DtToy& toy, Vec2 shooter)
    : FlyingToy(node, ui, toy, shooter, 500, 0.8f),
      trigger(node.AddChild("core", {0, 0}, {30, 30}).Add<Trigger>(kTag)) {
  // Off until the first falling step, so that a toy still rising past the mouth is not caught.
  trigger.enabled = false;
}

MoveToyToCustomer::MoveToyToCustomer(Node& node, Ui& ui, const DtToy& toy, Stage& stage, Vec2 customer)
    : FlyingToy(node, ui, toy, customer, 1000, 1), stage(stage) {}

void MoveToyToCustomer::Moved(float t, bool) {
  // The offer is made once, at the first step with t at 1 or more, to whoever is then in front. If
  // it is refused, the toy flies on to the end of the curve.
  if (t < 1 || std::exchange(offered, true)) return;
  Customer* customer = stage.GetOrderCustomer();
  if (!customer || !customer->GetToyProduct(GetDtToy())) return;
  ShowBurst(*node.Parent(), node.position);
  node.Destroy();
}

}  // namespace quillmart
