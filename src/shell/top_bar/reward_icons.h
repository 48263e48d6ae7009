#pragma once

#include "data/reward_code.h"
#include "engine/scene/node.h"

namespace quillmart {

class TopStateBar;

/// Little icons that fly from where a reward was earned to its counter. They are looks only: book the
/// reward first. Each destroys itself on arrival, and an unknown code flies as gold.
class RewardIcons : public Component {
 public:
  /// `node` is the layer that they fly in.
  RewardIcons(Node& node, TopStateBar& topBar) : Component(node), topBar(topBar) {}

  static const char* SpriteOf(RewardCode code);

  /// The burst of a quest, achievement, product or moon: each icon drifts away from a point of the canvas
  /// for a second and then flies straight to its counter.
  void Burst(RewardCode code, Vec2 point, int count = 10);

  /// A piece of a customer's payment: thrown with `impulse` from `at` in `parent`, it lands a little lower,
  /// and two seconds after the throw flies by way of a waypoint.
  Node& ThrowOrderReward(RewardCode code, Node& parent, Vec2 at, Vec2 impulse);

  /// A toy's gold: it hops out at `at` in `parent`, and then speeds along a curve.
  Node& DropToyReward(RewardCode code, Node& parent, Vec2 at);
  /// Lies still for a while and then takes the same curve.
  Node& ShowRewardEffect(RewardCode code, Node& parent, Vec2 at);

 private:
  Node& AddItem(RewardCode code, Node& parent, Vec2 at);
  /// Moves the icon into the flying layer; one that is off screen arrives at once, and the answer is false.
  bool TakeOff(Node& icon, RewardCode code);
  Routine FlyCurve(Node* icon, RewardCode code, Seconds delay);
  void Arrive(Node& icon, RewardCode code);
  Vec2 TargetOf(RewardCode code) const;
  Vec2 PickWaypoint(RewardCode code);

  TopStateBar& topBar;
};

}  // namespace quillmart
