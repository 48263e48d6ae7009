#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// "3 / 4" in a pill that is also the button for buying more. The count turns red when there is no room left.
class CountDisplay : public Component {
 public:
  static inline const Vec2 kSize{310, 72};

  Button& button;

 protected:
  CountDisplay(Node& node, Ui& ui, std::string icon);
  void Show(int count, int limit);

 private:
  Text& currentToyCountText;
  Text& maxToyCountText;
};

/// How full the board is.
struct ResearchToyCountDisplay : CountDisplay {
  ResearchToyCountDisplay(Node& node, Ui& ui, DebugPlayerManager& player);
};

/// The town's toys against the storage count.
struct StorageResearchToyCountDisplay : CountDisplay {
  StorageResearchToyCountDisplay(Node& node, Ui& ui, DebugPlayerManager& player);
};

}  // namespace quillmart
