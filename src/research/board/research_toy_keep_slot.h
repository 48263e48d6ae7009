#pragma once

#include "research/board/research_toy_position_manager.h"

namespace quillmart {

/// The basket that takes a toy from the board to the showcase.
class ResearchToyKeepSlot : public Component {
 public:
  ResearchToyKeepSlot(Node& node, Ui& ui, ResearchToyPositionManager& board, ProgressLink& progress);

  /// The toy flies in. It stays the board's, and takes no input, until it has arrived.
  void MoveWaitPosition(StoreResearchToy& toy);
  /// Swells while a toy is held over it.
  void Invite(bool value);

  /// The listener puts one piece of the toy into the showcase stock. The toy leaves the board in the same
  /// frame.
  Signal<StoreResearchToy&> toyKept;

 private:
  Routine Keep(Handle<StoreResearchToy> toy);

  ResearchToyPositionManager& board;
  ProgressLink& progress;
  Node& basket;
  Node& positionObj;
  bool inviting = false;
  int keeping = 0;
};

}  // namespace quillmart
