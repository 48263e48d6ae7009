#pragma once

#include "research/town/research_toy_scene_logic.h"

namespace quillmart {

/// A carton that shakes when a toy is carried over it, and can swallow that toy.
class ToyMovingBox : public Component {
 public:
  void Shake();

 protected:
  /// `overFlag` is the toy's flag that is set while it is over this box.
  ToyMovingBox(Node& node, Ui& ui, TextId caption, bool StoreResearchToy::*overFlag);

  /// Draws the toy in, and then calls `handOver`. Meanwhile it takes no input.
  void Swallow(StoreResearchToy& toy, Action handOver);

 private:
  Routine Shaking();
  Routine Swallowing(Handle<StoreResearchToy> toy, Action handOver);

  Node& carton;
  Node& inside;
  Job shaking;
};

/// Beside the board: it sends a toy to the town.
class StorageBox : public ToyMovingBox {
 public:
  StorageBox(Node& node, Ui& ui, ResearchToySceneLogic& town)
      : ToyMovingBox(node, ui, TextId{103091}, &StoreResearchToy::inStorage), town(town) {}

  void KeepToyToStorage(StoreResearchToy& toy) {
    Swallow(toy, [this, &toy] { town.ToyAddToStorageSpace(toy); });
  }

 private:
  ResearchToySceneLogic& town;
};

/// In the town: it sends a toy back to the board.
class ResearchSpaceBox : public ToyMovingBox {
 public:
  ResearchSpaceBox(Node& node, Ui& ui, ResearchToySceneLogic& town)
      : ToyMovingBox(node, ui, TextId{103092}, &StoreResearchToy::inResearchSpaceToyBox), town(town) {}

  void KeepToyToResearchSpace(StoreResearchToy& toy) {
    Swallow(toy, [this, &toy] { town.ToyAddToResearchSpace(toy); });
  }

 private:
  ResearchToySceneLogic& town;
};

}  // namespace quillmart
