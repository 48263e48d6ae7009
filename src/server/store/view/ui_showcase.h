#pragma once

#include "server/store/model/store_records.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// A shelf of boxes that fly to the order box and burst into toys. Its slots are spread over its node.
class UIShowcase : public Component {
 public:
  /// What the first customer wishes for just now.
  using CurrentWish = std::function<std::optional<VirtualCustomerWishList>()>;

  /// `toyboxMask` ends at the order box's rim, so that toys sink out of sight.
  UIShowcase(Node& node, Ui& ui, Node& toyboxMask, CurrentWish currentWish);

  /// Fills the first empty slot, if there is one.
  void UIShowcaseBoxGen();
  /// Sends the first box, if there is one.
  void UIShowcaseBoxShot();
  /// Shows that many boxes, and drops whatever is in the air.
  void Restock(int boxes);

 private:
  void Burst();
  static Routine DropToy(Node* toy, float sideways);

  Ui& ui;
  Node& toyboxMask;
  CurrentWish currentWish;
  std::vector<Node*> showcaseBoxGeneratorList;
  Node& flying;
};

}  // namespace quillmart
