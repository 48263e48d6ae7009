/*
 * Builds a one-button message window on the shared popup frame. The OK button calls the virtual
 * CustomHide, so a subclass decides what closing does.
 */
#include "shell/ui/message_popup.h"

namespace quillmart {

MessagePopup::MessagePopup(Node& node, Ui& ui)
    : PopupController(node, ui, {.title = texts::kNotice, .size = {1080, 760}, .hasCloseButton = false}),
      messagePopupText(AddText(body, "message", {0, 50}, {900, 360}, theme::kBody)) {
  AddButton(ui, body, "ok", {0, -230}, {440, 150}, {.label = texts::kOk}).tapped.Connect(*this, [this] {
    CustomHide();
  });
}

void MessagePopup::CustomShow(std::string text) {
  Show();
  messagePopupText.text = std::move(text);
}

void GameModeSelectPopup::CustomShow(std::string text, Action action) {
  MessagePopup::CustomShow(std::move(text));
  endDelegate = std::move(action);
}

void GameModeSelectPopup::CustomHide() {
  Hide();
  messagePopupText.text.clear();
  // This is the subclass's own action, separate from the private one that Hide() runs first.
  if (const Action action = endDelegate) action();
}

}  // namespace quillmart
