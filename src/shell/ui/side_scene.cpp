/*
 * Supplies the header and the closing popup for side scenes. The popup's button calls Hide, which
 * runs the end action if one is set.
 */
#include "shell/ui/side_scene.h"

#include "shell/ui/common_texts.h"
#include "shell/ui/effects.h"

namespace quillmart {

Button& AddSideSceneHeader(Ui& ui, Node& scene, TextId title) {
  AddRibbon(ui, scene, title, FromTopLeft({720, 150}), 1020);
  return AddIconButton(ui, scene, "back", "icons/back", FromTopLeft({110, 110}));
}

FarewellPopup::FarewellPopup(Node& node, Ui& ui, TextId title)
    : PopupController(node, ui,
                      {.title = title, .size = {1080, 700}, .hasCloseButton = false, .position = {0, -180}}),
      summary(AddText(body, "summary", {0, 60}, {900, 260}, theme::kBody)) {
  // The picture spans y 260 to 960 and the panel ends at 350, so at the back its lowest 90 units
  // are hidden.
  AddImage(body, "pomi", "pomi/cheer", {0, 610}, {560, 700}).node.SendToBack();
  AddButton(ui, body, "farewell_back", {0, -195}, {460, 150}, {.label = texts::kBack})
      .tapped.Connect(*this, [this] { Hide(); });
}

void FarewellPopup::CustomShow(std::string words) {
  summary.text = std::move(words);
  Show();
  ShowConfetti(body, {0, 600});
}

}  // namespace quillmart
