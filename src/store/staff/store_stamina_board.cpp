/*
 * Draws a clerk's stamina as a row of hearts with a number beside it, and animates losses and
 * gains. SetData rebuilds the whole row and compares the new value with the one it kept from the
 * last call. Clear resets that value to 0, so the next clerk's lower stamina doesn't look like a
 * loss.
 */
#include "store/staff/store_stamina_board.h"

#include "engine/motion/body.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"

namespace quillmart {
namespace {

constexpr TextId kStaminaOfMax{505};
constexpr float kPipsWidth = 240;
constexpr float kLargestPip = 52;
constexpr float kMinusEffectRise = 170;

}  // namespace

StoreStaminaBoard::StoreStaminaBoard(Node& node, const DTHandler& dt)
    : Component(node),
      dt(dt),
      pips(node.AddChild("hearts", {-38, 2})),
      staminaText(AddText(node, "stamina_text", {122, 2}, {76, 48}, theme::kSmall)) {
  node.Add<Box>(theme::kPill);
  Clear();
}

void StoreStaminaBoard::SetData(int newStamina, int staminaMax) {
  node.SetActive(true);
  pips.DestroyChildren();
  // A change of clothes may leave more stamina than the maximum.
  constexpr int kMostPips = 12;
  const int count = std::clamp(std::max(newStamina, staminaMax), 1, kMostPips);
  // Up to 4 hearts stand 52 apart. From 5 on they share the 240 units: 12 hearts stand 20 apart
  // and are 24 wide, so they overlap a little.
  const float pitch = std::min(kLargestPip, kPipsWidth / count);
  for (int i = 0; i < count; ++i) {
    AddIcon(pips, i < newStamina ? "icons/heart" : "icons/heart_empty", {(i - (count - 1) / 2.f) * pitch, 0},
            std::min(kLargestPip, pitch * 1.2f));
  }
  staminaText.text = dt.Format(kStaminaOfMax, newStamina, staminaMax);
  // This must come before the new value is stored, as the difference is taken from the old one.
  if (newStamina < stamina) ShowStaminaMinusEffect(newStamina - stamina);
  stamina = newStamina;
}

void StoreStaminaBoard::Clear() {
  node.SetActive(false);
  stamina = 0;
}

void StoreStaminaBoard::ShowStaminaMinusEffect(int difference) {
  Text& effect = AddText(node, "stamina_minus", {0, 0}, {140, 80}, theme::kButtonText);
  effect.text = std::to_string(difference);
  AddIcon(effect.node, "icons/heart", {-70, 0}, 64);
  tween::MoveY(effect.node, kMinusEffectRise, 1s).Then([&effect] { effect.node.Destroy(); });
}

void StaminaPlusEffect::Anim() {
  Random& random = node.world.effectsRandom;
  node.Add<Body>().AddImpulse({random.Between(-3, 3), random.Between(2, 3)});
  // The heart stays opaque for 0.4 s, fades for 0.3 s and then removes its own node.
  tween::Fade(node, 0, 0.3s).Delayed(0.4s).Then([this] { node.Destroy(); });
}

}  // namespace quillmart
