#pragma once

#include "research/creation/new_research_toy_popup.h"
#include "research/toy/store_research_toy.h"

namespace quillmart {

/// Announces first finds.
class ResearchToyManager : public Component {
 public:
  ResearchToyManager(Node& node, DebugPlayerManager& player, NewResearchToyPopup& newResearchToyPopup)
      : Component(node), player(player), newResearchToyPopup(newResearchToyPopup) {}

  /// Opens the popup half a second from now, when the player has seen the toy appear.
  void ShowNewResearchPopup(const Packet::Toy& toy);
  /// Puts a blank toy in the middle of this node, for trying out a layout. No board or record knows of it.
  StoreResearchToy& TouchCreateResearch();

 private:
  DebugPlayerManager& player;
  NewResearchToyPopup& newResearchToyPopup;
};

}  // namespace quillmart
