#pragma once

#include "research/collection/collect_state_ui.h"
#include "research/collection/collection_infor_board.h"
#include "research/collection/scroll_view_setting.h"

namespace quillmart {

/// The collection book: the card, the counters, and a list of every toy.
class CollectSceneLogic : public Component {
 public:
  /// Fills a canvas-sized node.
  CollectSceneLogic(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress);

  /// The book is being opened: it turns to its first toy.
  void Collection();
  /// Leaves the book by starting the store scene afresh.
  void BackButton();

 private:
  void UpdateCollection(int id);

  CollectionInforBoard& informationBoard;
  ScrollViewSetting& toyCollectionScrollView;
  std::vector<CollectStateUI*> counters;
};

}  // namespace quillmart
