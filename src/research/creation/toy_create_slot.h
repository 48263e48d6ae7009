#pragma once

#include "research/board/research_toy_position_manager.h"
#include "research/creation/instance_gen_popup.h"

namespace quillmart {

/// Makes one research level at once. What it asks for depends on how many copies the player has collected.
class ToyCreateSlot : public Component {
 public:
  ToyCreateSlot(Node& node, Ui& ui, DebugPlayerManager& player, ResearchToyPositionManager& board,
                InstanceGenPopup& popup, int ID);

 private:
  enum class State { NoCollect, AD, Gold, Choco };

  State GetState() const;
  AmountPair GoldPrice() const;
  void SetData();
  void TouchSlot();
  bool CreateToy();

  Ui& ui;
  DebugPlayerManager& player;
  ResearchToyPositionManager& board;
  InstanceGenPopup& popup;
  const int ID;
  Image& smallImage;
  Box& tag;
  Image& buttonImage;
  Text& priceText;
};

}  // namespace quillmart
