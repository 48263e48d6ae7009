#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

/// The way from the store to the stage game, and to the other side games. The scene connects its buttons.
class StageSelectPopup : public PopupController {
 public:
  StageSelectPopup(Node& node, Ui& ui);

  Button& endless;
  Button& shortStage;
  Button& moreGames;
};

}  // namespace quillmart
