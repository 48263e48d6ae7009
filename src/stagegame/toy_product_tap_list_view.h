#pragma once

#include "shell/ui/lists.h"
#include "shell/ui/ui.h"

namespace quillmart {

class PlayerHandler;

/// The whole catalogue, as one list for each type of toy under a row of tabs.
class ToyProductTapListView : public Component {
 public:
  /// Dragged toys become children of `sky`.
  ToyProductTapListView(Node& node, Ui& ui, const PlayerHandler& account, Node& sky);

  /// With the toy, and where on the canvas it stands.
  Signal<const DtToy&, Vec2> toyTouched;

 private:
  void MakeProductSlot(Ui& ui, const PlayerHandler& account, Node& sky);
  void TouchItem(size_t index);

  std::vector<ScrollView_H*> scrollViewList;
};

}  // namespace quillmart
