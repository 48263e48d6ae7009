#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class DebugPlayerManager;

/// Opens at every new level, grants its reward and shows the toy that can be made from now on.
class LevelUpPopup : public PopupController {
 public:
  LevelUpPopup(Node& node, Ui& ui, DebugPlayerManager& player);

  void CustomShow();
  void CustomHide();

 private:
  static constexpr int kRejectTickets = 5;

  struct View {
    Text& levelText;
    Node& unLockedSlot;
    Image& unLockedToy;
    Button& collect;
  };
  View BuildView();

  DebugPlayerManager& player;
  View view;
};

}  // namespace quillmart
