/*
 * Plays the comic panel by panel, driven by currentCutIndex and isPlaying. ShowCartoon starts the
 * routine for the current panel, and the routine ends by calling TouchNext, which moves on. A tap
 * during play stops the routine and holds the panel with its caption, and the next tap moves on.
 * Past the last panel finished is emitted, and one more tap asks for the main scene.
 */
#include "mascot/story/cartoon_manager.h"

#include "mascot/story/chain_texts.h"
#include "shell/ui/effects.h"

namespace quillmart {

CartoonManager::CartoonManager(Node& node, Ui& ui) : Component(node), ui(ui), view(BuildView(node, ui)) {
  view.page.tapped.Connect(*this, [this] { TouchNext(); });
  view.skip.tapped.Connect(*this, [this] { HideCartoon(); });
  node.SetActive(false);
}

void CartoonManager::Show(int firstDialogueId) {
  if (node.IsActive()) return;
  node.SetActive(true);
  listSentences = ChainTexts(ui.dt, ui.dt.FindCarttonData(firstDialogueId));
  ShowCartoon();
}

void CartoonManager::ShowCartoon() {
  for (size_t i = 0; i < view.dots.size(); ++i) {
    view.dots[i]->style.fill = i <= currentCutIndex ? theme::kCoral.base : theme::kWhite;
  }
  // Must be set before SetCaption, which picks the tap hint from it.
  isPlaying = currentCutIndex < view.cutList.size();
  SetCaption("");
  if (isPlaying) {
    playing = StartRoutine(PlayCartoon());
  } else {
    finished.Emit();
  }
}

Routine CartoonManager::PlayCartoon() {
  Node* cut = view.cutList[currentCutIndex];
  co_await Wait(0.5s);
  co_await FadeInSteps(cut, 1);
  co_await Wait(4s);
  co_await FadeInSteps(cut, 0);
  // Cleared first so that TouchNext takes the branch that advances, instead of holding the panel
  // as it does for a tap.
  isPlaying = false;
  TouchNext();
}

void CartoonManager::TouchNext() {
  playing.Stop();
  if (std::exchange(isPlaying, false)) {
    view.cutList[currentCutIndex]->alpha = 1;
    // A panel without a sentence gets an empty caption, which hides the caption box.
    SetCaption(currentCutIndex < listSentences.size() ? listSentences[currentCutIndex] : "");
  } else if (currentCutIndex == view.cutList.size()) {
    HideCartoon();
  } else {
    view.cutList[currentCutIndex++]->alpha = 0;
    ShowCartoon();
  }
}

void CartoonManager::SetCaption(std::string caption) {
  view.dialogueText.node.Parent()->SetActive(!caption.empty());
  view.dialogueText.text = std::move(caption);
  view.tapHint.text = ui.dt.GetMtext(isPlaying ? TextId{101121} : TextId{101122});
}

void CartoonManager::HideCartoon() {
  // The flag is set on the first call, so skipping and then tapping cannot emit twice.
  if (!std::exchange(hideFlag, true)) mainSceneWanted.Emit();
}

}  // namespace quillmart
