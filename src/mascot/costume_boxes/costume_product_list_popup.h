#pragma once

#include "mascot/costume_boxes/costume_box.h"
#include "shell/ui/lists.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// A box's odds by grade, over every piece that can come out of it.
class CostumeProductListPopup : public PopupController {
 public:
  CostumeProductListPopup(Node& node, Ui& ui);

  void CustomShow(const CostumeBox& box);

 private:
  void MakeSlot();
  void AddPieces(int grade, int avatarType, const IntList& costumeIds);

  Text& normalProbText;
  Text& rareProbText;
  Text& UltraProbText;
  ScrollView_V& scrollView;
  bool genFlag = false;
};

}  // namespace quillmart
