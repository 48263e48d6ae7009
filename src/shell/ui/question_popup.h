#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

struct Question {
  TextId title;
  std::string picture;
  std::string heading;
  TextId explanation;
  TextId yes = texts::kOk;
};

/// Asks one question over whatever is open, with the buttons "confirm" and "cancel". It calls `reply` once,
/// and then destroys its node. It leaves the banner and the popups beneath it alone.
class QuestionPopup : public PopupController {
 public:
  QuestionPopup(Node& node, Ui& ui, const Question& question, std::function<void(bool yes)> reply);
};

}  // namespace quillmart
