#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

class DebugPlayerManager;

/// A card that shows a dealt toy.
class GachaResultCardSlot : public Component {
 public:
  GachaResultCardSlot(Node& node, Ui& ui);

  void SetData(int toyID, int count, bool isNew);

 private:
  Ui& ui;
  Image& smallSlotImage;
  Text& nameText;
  Text& countText;
  Node& newImage;
};

/// Deals up to four cards of research toys into the player's collection, for free.
class GachaRewardResultScreen : public Component {
 public:
  /// The id that deals one card; each of the next three deals one more.
  static constexpr int kFirstId = 15;
  static constexpr int kMostCards = 4;

  GachaRewardResultScreen(Node& node, Ui& ui, DebugPlayerManager& player);

  /// Any other id deals as many cards as the last time.
  void Show(int id);
  void Confirm();

 private:
  DebugPlayerManager& player;
  std::vector<GachaResultCardSlot*> gachaResultCardSlotList;
  int index = 0;
};

}  // namespace quillmart
