#pragma once

#include "shell/main_scene/progress_link.h"
#include "store/production/toy_machine.h"

namespace quillmart {

/// The workshop's rows of machines and their popups. The machines wake two seconds into the scene.
class ToyMachineManager : public Component {
 public:
  /// What is picked up is seen flying to `warehouse`.
  ToyMachineManager(Node& node, Ui& ui, DebugPlayerManager& player, const ProgressLink& progress,
                    Node& popups, Node& warehouse);

  /// Puts the toy in work on every conveyor at once.
  void Operator();

  /// By slot index, the covered ones included.
  std::vector<ToyMachine*> toyMachineList;
};

}  // namespace quillmart
