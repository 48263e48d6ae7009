#include "research/creation/research_toy_manager.h"

namespace quillmart {

void ResearchToyManager::ShowNewResearchPopup(const Packet::Toy& toy) {
  After(0.5s, [this, toy] { newResearchToyPopup.Show(toy); });
}

StoreResearchToy& ResearchToyManager::TouchCreateResearch() {
  return node.AddChild("blank_toy").Add<StoreResearchToy>(node, newResearchToyPopup.ui, player);
}

}  // namespace quillmart
