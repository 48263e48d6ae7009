#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// Draws the glass of one compartment of the shelf.
void DrawShowcaseGlass(Node& node);

/// One toy's stack on the shelf.
class ShowcaseSlot : public Component {
 public:
  ShowcaseSlot(Node& node, Ui& ui, const ShowcaseStock& stock, int toyID);

  int GetToyID() const { return toyID; }
  /// A piece has been added: the stack jumps for joy.
  void PlusShowcase();
  /// Catches up with the record, which loses a sold piece before the shelf does.
  void ReloadData();

  Image& toyImage;

 private:
  void Pitapat();

  const ShowcaseStock& stock;
  const int toyID;
  Text& amountText;
};

}  // namespace quillmart
