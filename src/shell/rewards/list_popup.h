#pragma once

#include "shell/ui/lists.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// A popup that is all one list of rows, such as the achievements or the mail.
class ListPopup : public PopupController {
 public:
  static constexpr Vec2 kRowSize{1120, 270};

  /// Makes a row a card with a picture at its left end, and returns the picture.
  static Image& DressRow(Node& row, std::string sprite);

 protected:
  ListPopup(Node& node, Ui& ui, TextId heading, float rowsInView);

  ScrollView_V& list;
};

}  // namespace quillmart
