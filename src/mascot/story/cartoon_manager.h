#pragma once

#include <string>
#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

/// The opening comic. Left alone, its panels fade in and out; a tap holds one and shows its caption.
class CartoonManager : public Component {
 public:
  CartoonManager(Node& node, Ui& ui);

  void Show(int firstDialogueId);
  void TouchNext();
  /// Skips the rest.
  void HideCartoon();

  /// The last panel has played: time to name the store.
  Signal<> finished;
  /// Once at most.
  Signal<> mainSceneWanted;

 private:
  struct View {
    Touchable& page;
    std::vector<Node*> cutList;
    std::vector<Box*> dots;
    Text& dialogueText;
    Text& tapHint;
    Button& skip;
  };
  static View BuildView(Node& node, Ui& ui);
  void ShowCartoon();
  Routine PlayCartoon();
  void SetCaption(std::string caption);

  Ui& ui;
  View view;
  std::vector<std::string> listSentences;
  size_t currentCutIndex = 0;
  bool isPlaying = false;
  bool hideFlag = false;
  Job playing;
};

}  // namespace quillmart
