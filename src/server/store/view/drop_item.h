#pragma once

#include "engine/scene/trigger.h"
#include "shell/ui/ui.h"

namespace quillmart {

/// A piggy bank that swallows the coins that fall into it. The coins are only for show.
class DropItemCollector : public Component {
 public:
  DropItemCollector(Node& node, Ui& ui);

  /// Where arriving coins go, behind the bank.
  Node& mask;
  Signal<> coinCollected;

 private:
  Routine Shake();

  Node& bank;
  bool isShake = false;
};

/// A gold coin: it hops to the ground, rests a moment and flies into the collector.
class DropItem : public Component {
 public:
  /// Both `at` and `goldTargetPositionY`, where it lands, are on the canvas.
  static DropItem& Drop(Node& parent, Vec2 at, float goldTargetPositionY, DropItemCollector& collector);

  DropItem(Node& node, float goldTargetPositionY, DropItemCollector& collector);

 private:
  Routine Travel(float goldTargetPositionY);

  DropItemCollector& dropItemCollector;
  Trigger& trigger;
};

}  // namespace quillmart
