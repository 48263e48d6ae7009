/*
 * Creates reward icons, moves them in one of several ways and ends each flight in Arrive, which
 * refreshes the counter and destroys the icon. Thrown, dropped and lying icons start in the
 * caller's node and pass through TakeOff into the flying layer; a burst starts in that layer
 * already. The reward code picks the sprite, the waypoints and the target.
 */
#include "shell/top_bar/reward_icons.h"

#include "engine/motion/body.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "shell/top_bar/top_state_bar.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr float kIconSide = 84;

struct Kind {
  const char* sprite;
  std::array<Vec2, 2> waypoints;
};

/// In the order of `RewardCode`.
constexpr std::array<Kind, 5> kKinds{{
    {"icons/coin", {{{-380, 720}, {220, 760}}}},
    {"icons/chocolate", {{{40, 720}, {480, 760}}}},
    {"icons/fuel", {{{-300, 700}, {-560, 620}}}},
    {"icons/exp", {{{-240, 800}, {-520, 700}}}},
    {"icons/fever_star", {{{-200, 380}, {-420, 300}}}},
}};

// Maps a code outside Gold to Fever to Gold, which keeps the table index in KindOf within range.
RewardCode Known(RewardCode code) {
  return code >= RewardCode::Gold && code <= RewardCode::Fever ? code : RewardCode::Gold;
}

// Codes count from 1 and rows from 0, so code 1 reads row 0. A new code needs its row at the
// matching place.
const Kind& KindOf(RewardCode code) { return kKinds[size_t(Known(code)) - 1]; }

}  // namespace

const char* RewardIcons::SpriteOf(RewardCode code) { return KindOf(code).sprite; }

void RewardIcons::Burst(RewardCode code, Vec2 point, int count) {
  Random& random = node.world.effectsRandom;
  for (int i = 0; i < count; ++i) {
    Node& icon = AddItem(code, node, node.ToLocal(point));
    const Vec2 offset{random.Between(-1, 1), random.Between(-1, 1)};
    // The callbacks run after Burst has returned, so `code` is copied while `icon` refers to the
    // node itself. The target is looked up when the second leg starts, not when the burst does.
    tween::MoveToWorld(icon, point + offset * kWorldUnit, 1s).Eased(Ease::OutQuad).Then([=, this, &icon] {
      tween::MoveToWorld(icon, TargetOf(code), 0.5s).Then([=, this, &icon] { Arrive(icon, code); });
    });
  }
}

Node& RewardIcons::ThrowOrderReward(RewardCode code, Node& parent, Vec2 at, Vec2 impulse) {
  constexpr float kDrop = 160;
  Node& icon = AddItem(code, parent, at);
  Body& body = icon.Add<Body>();
  // The floor lies 160 below the throw: an icon thrown from y 500 comes to rest at 340.
  body.floor = at.y - kDrop;
  body.AddImpulse(impulse);
  icon.After(2s, [=, this, &icon, &body] {
    // Physics must let go before a tween takes over the position, or the two would both move the
    // icon.
    body.Freeze();
    // On false the icon has already been through Arrive and is destroyed, so nothing may touch it
    // after this.
    if (!TakeOff(icon, code)) return;
    Tween flight = code == RewardCode::Fever ? tween::Jump(icon, TargetOf(code), 1, 1s)
                                             : tween::Path(icon, {PickWaypoint(code), TargetOf(code)}, 1s);
    flight.Then([=, this, &icon] { Arrive(icon, code); });
  });
  return icon;
}

Node& RewardIcons::DropToyReward(RewardCode code, Node& parent, Vec2 at) {
  constexpr Seconds kHop = 0.45s;
  Node& icon = AddItem(code, parent, at);
  // Shrinks the icon from 84 to 63 a side.
  icon.size *= 0.75f;
  tween::Jump(icon, icon.WorldPosition() + Vec2{node.world.effectsRandom.Between(-70, 70), -40}, 0.4f, kHop);
  // The routine waits exactly as long as the hop lasts, so the curve begins where the hop ends.
  icon.StartRoutine(FlyCurve(&icon, code, kHop));
  return icon;
}

Node& RewardIcons::ShowRewardEffect(RewardCode code, Node& parent, Vec2 at) {
  Node& icon = AddItem(code, parent, at);
  icon.StartRoutine(FlyCurve(&icon, code, 2.5s));
  return icon;
}

Node& RewardIcons::AddItem(RewardCode code, Node& parent, Vec2 at) {
  return AddImage(parent, "reward_icon", SpriteOf(code), at, Vec2{kIconSide}).node;
}

bool RewardIcons::TakeOff(Node& icon, RewardCode code) {
  if (!icon.IsActiveInScene() || !CanvasRect().Overlaps(icon.WorldRect())) {
    Arrive(icon, code);
    return false;
  }
  // A tween that is still running would pull the icon away from its new course.
  tween::StopAll(icon);
  icon.SetParent(node);
  return true;
}

// Waits, moves the icon into the layer and then steps it along a Bezier curve. Start, waypoint and
// target are read after TakeOff, because `position` is relative to the parent that it sets.
Routine RewardIcons::FlyCurve(Node* icon, RewardCode code, Seconds delay) {
  constexpr float kFirstSpeed = 0.000002f, kAcceleration = 0.05f;
  co_await Wait(delay);
  if (!TakeOff(*icon, code)) co_return;
  const Vec2 start = icon->position, target = node.ToLocal(TargetOf(code));
  const Vec2 waypoint = code == RewardCode::Fever ? Vec2{0, 0} : PickWaypoint(code);
  // Speed gains 0.05 a step, so the icon creeps off and then rushes: after 20 steps the speed is
  // about 1, after 40 about 2. The loop ends once `time` reaches 1, without drawing that last
  // point, and Arrive takes over.
  for (float time = 0, speed = kFirstSpeed; (time += kFrameTime * speed) < 1; speed += kAcceleration) {
    icon->position = Util::Bezier3(start, waypoint, target, time);
    co_await Wait(0.01s);
  }
  Arrive(*icon, code);
}

// Experience and fever icons have no counter to refresh here and are just destroyed.
void RewardIcons::Arrive(Node& icon, RewardCode code) {
  const auto flinch = [this](const Pill& counter, void (TopStateBar::*update)()) {
    Pop(counter.icon.node);
    std::invoke(update, topBar);
  };
  // Known() sends an unknown code to the gold counter, in line with its sprite and target.
  if (Known(code) == RewardCode::Gold) flinch(topBar.view.gold, &TopStateBar::UpdateGoldText);
  if (code == RewardCode::Choco) flinch(topBar.view.choco, &TopStateBar::UpdateChocoText);
  if (code == RewardCode::Fuel) flinch(topBar.view.oil, &TopStateBar::UpdateOilText);
  icon.Destroy();
}

Vec2 RewardIcons::TargetOf(RewardCode code) const {
  switch (code) {
    case RewardCode::Choco:
      return topBar.view.choco.icon.node.WorldPosition();
    case RewardCode::Fuel:
      return topBar.view.oil.icon.node.WorldPosition();
    case RewardCode::Exp:
      return topBar.view.lvText.node.WorldPosition();
    case RewardCode::Fever:
      return FromTopLeft({70, 1252});  // the star on the shop screen's gauge
    default:
      return topBar.view.gold.icon.node.WorldPosition();
  }
}

Vec2 RewardIcons::PickWaypoint(RewardCode code) {
  return node.world.effectsRandom.Pick(KindOf(code).waypoints);
}

}  // namespace quillmart
