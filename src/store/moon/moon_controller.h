#pragma once

#include "engine/scene/node.h"
#include "player/gold/gold_amount.h"
#include "shell/ui/ui.h"

namespace quillmart {

class Button;
class DebugPlayerManager;
class RewardIcons;
struct ProgressLink;

/// The bonus moon. It pays once: at a tap during the tutorial, and for a video afterwards.
class MoonController : public Component {
 public:
  static constexpr Vec2 kSize{300, 300};

  MoonController(Node& node, Ui& ui, DebugPlayerManager& player, RewardIcons& icons,
                 const ProgressLink& progress);

  void OnTutorialObj() { tutorialObj.SetActive(true); }
  void OffTutorialObj() { tutorialObj.SetActive(false); }
  /// Books the gold, and sends the moon on its way. Does nothing the second time.
  void Pay(AmountPair gold);

  /// A tap after the tutorial.
  Signal<> offerWanted;
  /// Time to start the wait for the next moon.
  Signal<> taken;

 private:
  void TouchMoon();
  Routine ShowGoldGetAnim();

  DebugPlayerManager& player;
  RewardIcons& icons;
  const ProgressLink& progress;
  Button& button;
  Node& tutorialObj;
  bool paid = false;
};

}  // namespace quillmart
