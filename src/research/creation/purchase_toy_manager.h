#pragma once

#include "research/creation/toy_create_slot.h"

namespace quillmart {

/// The drawer of instant-create slots, with the button that opens it. It slides up over the bottom bar and
/// leaves the upper rows of the board in play.
class PurchaseToyManager : public Component {
 public:
  /// The node's origin is the middle of the canvas.
  PurchaseToyManager(Node& node, Ui& ui, DebugPlayerManager& player, ResearchToyPositionManager& board,
                     InstanceGenPopup& popup);

 private:
  void Slide(bool open);

  Node& drawer;
};

}  // namespace quillmart
