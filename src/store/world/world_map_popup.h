#pragma once

#include "shell/ui/lists.h"
#include "store/world/world_map_reward_board.h"
#include "store/world/world_map_reward_popup.h"

namespace quillmart {

/// The countries that the store can move to, and the reward of the one it is in.
class WorldMapPopup : public PopupController {
 public:
  WorldMapPopup(Node& node, Ui& ui, DebugPlayerManager& player, WorldMapRewardPopup& worldMapRewardPopup);

  void CustomShow();

  /// The player has picked a country, perhaps the same one again.
  Signal<> moved;

 private:
  void Select(int buildingCode);

  DebugPlayerManager& player;
  Node& pin;
  ScrollView_V& worldMapListScrollView;
  WorldMapRewardBoard& worldMapRewardBoard;
};

}  // namespace quillmart
