#pragma once

#include "research/collection/collection_slot.h"
#include "shell/ui/lists.h"

namespace quillmart {

/// The collection book's list: a cell for every toy, in the order of the table.
class ScrollViewSetting : public ScrollView_H {
 public:
  ScrollViewSetting(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Redraws that toy's cell.
  void StateReLoad(int id);
  CollectionSlot& GetCollection(int index) const { return *collectionSlot.at(index); }

  Signal<CollectionSlot&> cellTapped;

 private:
  void PrepareUI(Ui& ui, DebugPlayerManager& player);

  std::vector<CollectionSlot*> collectionSlot;
};

}  // namespace quillmart
