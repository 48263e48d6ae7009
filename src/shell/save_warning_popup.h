#pragma once

#include <deque>

#include "player/save/save_handler.h"
#include "shell/ui/message_popup.h"

namespace quillmart {

/// Tells the player, one at a time, whatever has gone wrong with the save.
class SaveWarningPopup : public MessagePopup {
 public:
  SaveWarningPopup(Node& node, Ui& ui, SaveHandler& save);

 private:
  void ShowNext();

  SaveHandler& save;
  std::deque<SaveProblem> untold;
};

}  // namespace quillmart
