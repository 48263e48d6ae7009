#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

// What the little games beside the store have in common.

/// The title on its ribbon, and the button "back" beside it.
Button& AddSideSceneHeader(Ui& ui, Node& scene, TextId title);

/// Pomi cheers at the end of a game, and says how it went. Its one button leads back: set the end action.
class FarewellPopup : public PopupController {
 public:
  FarewellPopup(Node& node, Ui& ui, TextId title);

  void CustomShow(std::string words);

 private:
  Text& summary;
};

}  // namespace quillmart
