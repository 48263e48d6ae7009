#pragma once

#include "shell/main_scene/progress_link.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// The banner that announces a fever, and leaves by itself.
class FeverPopup : public PopupController {
 public:
  FeverPopup(Node& node, Ui& ui, ProgressLink& progress);

  void CustomShow();

 private:
  ProgressLink& progress;
};

}  // namespace quillmart
