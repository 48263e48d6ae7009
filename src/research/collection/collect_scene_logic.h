#pragma once

#include "research/collection/collection_infor_board.h"
#include "shell/ui/lists.h"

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
  void PrepareUI(Ui& ui, DebugPlayerManager& player);
  void UpdateCollection(int id);

  CollectionInforBoard& informationBoard;
  ScrollView_H& toyCollectionScrollView;
  std::vector<CollectionSlot*> cells;
  std::vector<CollectStateUI*> counters;
};

}  // namespace quillmart
