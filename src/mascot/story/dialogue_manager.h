#pragma once

#include <string>
#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

class Doll;

/// Pomi slides in and types the sentences of a dialogue. Its node is active, and shields the scene, for
/// exactly as long as a dialogue runs.
class DialogueManager : public Component {
 public:
  DialogueManager(Node& node, Ui& ui);

  /// Dropped while another dialogue runs. An end action stays, for later dialogues too, until the next.
  void Show(int firstDialogueId, Action end = {});
  /// Goes on to the next sentence, also from one that is still being typed.
  void TouchNext();

 private:
  struct View {
    Node& shade;
    Doll& pomi;
    Button& dialogueObj;
    Text& dialogueText;
    Node& nextMark;
  };
  static View BuildView(Node& node, Ui& ui);
  Routine ShowPomi();
  Routine Type();
  void PoMiPositon(bool isDisplay);
  void Exit();

  Ui& ui;
  View view;
  std::vector<std::string> listSentences;
  size_t count = 0;
  Job typing;
  Action endOfDelegate;
};

}  // namespace quillmart
