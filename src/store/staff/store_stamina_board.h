#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// The row of hearts on the counter.
class StoreStaminaBoard : public Component {
 public:
  StoreStaminaBoard(Node& node, const DTHandler& dt);

  /// Shows the board; a loss since the last time floats up from it.
  void SetData(int newStamina, int staminaMax);
  /// Hides the board, and forgets whose stamina it showed.
  void Clear();

 private:
  void ShowStaminaMinusEffect(int difference);

  const DTHandler& dt;
  Node& pips;
  Text& staminaText;
  int stamina = 0;
};

/// A heart that a rested clerk throws into the air.
class StaminaPlusEffect : public Component {
 public:
  explicit StaminaPlusEffect(Node& node) : Component(node) { node.Add<Image>("icons/heart"); }

  void Anim();
};

}  // namespace quillmart
