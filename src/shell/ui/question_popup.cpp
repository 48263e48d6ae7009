/*
 * Builds a question with its picture, texts and two answers, and opens it from the constructor. It
 * calls Appear and not Show, so popupOpened is not emitted and no opening sound plays.
 */
#include "shell/ui/question_popup.h"

namespace quillmart {

QuestionPopup::QuestionPopup(Node& node, Ui& ui, const Question& question, std::function<void(bool)> reply)
    : PopupController(node, ui, {.title = question.title, .size = {1120, 1100}, .hasCloseButton = false}) {
  Node& plate = AddBox(body, "plate", {0, 270}, {280, 280}, {theme::kSky.highlight, theme::kFullyRound}).node;
  AddIcon(plate, question.picture, {0, 0}, 200);
  AddLabel(ui, body, "heading", question.heading, {0, 55}, {940, 90}, theme::kHeading);
  AddLabel(ui, body, "explanation", question.explanation, {0, -140}, {920, 260}, theme::kBody.Sized(46));

  const auto addAnswer = [&](const char* name, float x, const ButtonLook& look, bool yes) {
    AddButton(ui, body, name, {x, -395}, {440, 150}, look).tapped.Connect(*this, [&node, reply, yes] {
      node.Destroy();
      reply(yes);
    });
  };
  // At 440 wide, the buttons span -460 to -20 and 20 to 460, which leaves a gap of 40.
  addAnswer("cancel", -240, {theme::kCream, texts::kCancel}, false);
  addAnswer("confirm", 240, {theme::kCoral, question.yes}, true);
  Appear();
}

}  // namespace quillmart
