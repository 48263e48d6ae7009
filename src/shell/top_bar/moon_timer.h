#pragma once

#include "engine/scene/node.h"
#include "shell/main_scene/progress_link.h"

namespace quillmart {

class DebugPlayerManager;

/// Says when a bonus moon is due. It sets the player's `moongen`; the moon clears it when it leaves.
class MoonTimer : public Component {
 public:
  MoonTimer(Node& node, DebugPlayerManager& player, const ProgressLink& progress);

  void MoonGen();
  /// Starts the wait for the next moon afresh.
  void MoonReservation();
  void TutorialMoonMoonGen();

  /// With true for the tutorial's own moon.
  Signal<bool> moonWanted;

 private:
  DebugPlayerManager& player;
  const ProgressLink& progress;
  Job timer;
};

}  // namespace quillmart
