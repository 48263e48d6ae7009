#pragma once

#include "research/board/research_toy_position_manager.h"

namespace quillmart {

/// The toy town: free ground where toys live on show, among the decorations that the player has bought.
class ResearchToySceneLogic : public Component {
 public:
  /// Rebuilds the saved town on a canvas-sized node.
  ResearchToySceneLogic(Node& node, Ui& ui, DebugPlayerManager& player, ResearchToyPositionManager& board);

  bool CheckToyTownAvailable() const {
    return std::ssize(player.data.storageResearchList) < player.data.toyResident;
  }
  const std::vector<StoreResearchToy*>& GetResearchToyList() const { return researchToyList; }

  // Between the board and the town. Where there is no room any more, a notice says so and the toy stays.
  void ToyAddToStorageSpace(StoreResearchToy& toy);
  void ToyAddToResearchSpace(StoreResearchToy& toy);
  /// Takes in a toy that belongs nowhere yet, even when the town is full.
  void ToyAddToStorageBuildingRewardToy(StoreResearchToy& toy);
  /// Deletes the toy's entry and its position. The object is left to the caller.
  void RemoveToy(StoreResearchToy& toy);
  /// A dragged toy stays where it was let go, within reach; a tapped one goes back.
  void Drop(StoreResearchToy& toy);

  /// Shows a decoration that has just been bought.
  void ShowDecoItem(int index);

  Signal<> shopWanted;

 private:
  struct View {
    std::map<int, Node*> decoObjectList;  ///< By item index.
    Node& ground;
    Node& emptyHint;
    Text& toyCountText;
    Button& shopButton;
    Node& front;
  };
  static View BuildView(Node& node, Ui& ui);

  Vec2 ChooseSpawnPoint() const;
  void Adopt(StoreResearchToy& toy, int positionNum);
  void Stand(StoreResearchToy& toy);
  void UpdateResidentUI();

  Ui& ui;
  DebugPlayerManager& player;
  ResearchToyPositionManager& board;
  View view;
  std::vector<StoreResearchToy*> researchToyList;
};

}  // namespace quillmart
