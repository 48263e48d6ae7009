#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// How many toys of some types have been found, out of all of them.
class CollectStateUI : public Component {
 public:
  CollectStateUI(Node& node, DebugPlayerManager& player, std::string icon, std::vector<int> types);

  void Reload();

 private:
  DebugPlayerManager& player;
  std::vector<int> types;
  Text& collectCountText;
};

}  // namespace quillmart
