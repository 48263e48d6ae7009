#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// Whether that many copies are enough to leave the level of this row. They never are at the top.
inline bool HasCopiesToLevelUp(const DtToyData& level, int copies) {
  return level.reqCount > 0 && copies >= level.reqTotal + level.reqCount;
}

/// One toy in the collection book's list: a silhouette until it has been found.
class CollectionSlot : public Component {
 public:
  CollectionSlot(Node& node, Ui& ui, DebugPlayerManager& player, const DtToy& dtToy);

  const DtToy& GetDtToy() const { return dtToy; }
  void UpdateSlot();
  void SelectSlot() { selectDecoObj.SetActive(true); }
  void DeSelectSlot() { selectDecoObj.SetActive(false); }

  Button& button;

 private:
  DebugPlayerManager& player;
  const DtToy& dtToy;
  Box& tile;
  Image& slotImage;
  Node& blockImage;
  Node& selectDecoObj;
  Node& upgradeAlarmImage;
};

}  // namespace quillmart
