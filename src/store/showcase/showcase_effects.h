#pragma once

#include "player/record/player_data.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// A gift that fades in as its bar fills, and then bursts. It fills its node, which should be square.
class StoreUIShowcaseBox : public Component {
 public:
  StoreUIShowcaseBox(Node& node, const PlayerData& data);

 private:
  Routine Fill();

  const PlayerData& data;
  Node& picture;
  Slider& slider;
};

/// Spins its node while that is active.
class ObjectRotation : public Component {
 public:
  explicit ObjectRotation(Node& node, float degreesPerStep = 1)
      : Component(node), degreesPerStep(degreesPerStep) {}

 private:
  void OnEnable() override;
  void OnDisable() override { turning.Stop(); }

  float degreesPerStep;
  Job turning;
};

}  // namespace quillmart
