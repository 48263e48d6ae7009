#pragma once

#include "research/collection/collection_slot.h"
#include "shell/main_scene/progress_link.h"

namespace quillmart {

/// The collection book's card: one toy at its level and the next, with the button that levels it up.
class CollectionInforBoard : public Component {
 public:
  CollectionInforBoard(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress);

  /// Shows a toy. Without a cell, the selection stays where it is.
  void SetBoardData(int id, CollectionSlot* cSlot = nullptr);

 private:
  struct Figure {
    Text& now;
    Text& next;
  };
  struct View {
    Image& toySmallImage;
    Image& rarityImage;
    Text& lvText;
    Text& nameText;
    Text& cardDesText;
    Figure leaveRevenuePriceText, sellPriceText, awarenessText, taskValueText;
    Slider& cardCountSlider;
    Text& collectExpPercent;
    Node& upgradeEffectCG;
    Button& upgradeButton;
  };
  static View BuildView(Node& node, Ui& ui);
  static Figure AddFigure(Node& node, Ui& ui, int row, const std::string& name, std::string icon,
                          TextId caption);

  void ShowFigures(const DtToyData& level, const DtToyData& next);
  void ShowProgress(const DtToyData& level, int copies);
  void Upgrade();

  Ui& ui;
  DebugPlayerManager& player;
  ProgressLink& progress;
  View view;
  int toyID = 1;
  CollectionSlot* selectSlot = nullptr;
};

}  // namespace quillmart
