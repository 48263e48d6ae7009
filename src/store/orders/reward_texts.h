#pragma once

#include "player/record/wish.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// The gold, experience and fever points that an order is worth, each behind its icon.
struct RewardTexts {
  /// Gold above, the other two below it, filling `size`.
  static RewardTexts AddBlock(Node& parent, Vec2 at, Vec2 size);
  /// All three side by side.
  static RewardTexts AddStrip(Node& parent, Vec2 at, Vec2 size);

  void Show(const DTHandler& dt, const OrderReward& reward) const;
  void ShowNothing() const { goldRewardText.text = expRewardText.text = feverRewardText.text = "0"; }

  Text& goldRewardText;
  Text& expRewardText;
  Text& feverRewardText;
};

}  // namespace quillmart
