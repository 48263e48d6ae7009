#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

/// A few words and an OK button.
class MessagePopup : public PopupController {
 public:
  MessagePopup(Node& node, Ui& ui);

  void CustomShow(TextId textID) { CustomShow(ui.dt.GetMtext(textID)); }
  void CustomShow(std::string text);
  virtual void CustomHide() { Hide(); }

 protected:
  Text& messagePopupText;
};

/// A message that goes on with an action of its own when it is closed.
class GameModeSelectPopup : public MessagePopup {
 public:
  using MessagePopup::MessagePopup;

  void CustomShow(std::string text, Action action);
  void CustomHide() override;

 private:
  Action endDelegate;
};

}  // namespace quillmart
