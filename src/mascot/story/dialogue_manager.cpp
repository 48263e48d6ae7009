/*
 * Runs a dialogue as a chain of timed steps. Show loads the sentences and starts ShowPomi, which
 * slides the doll in and then starts Type for the first sentence. Each tap goes through TouchNext,
 * which stops the typing and either types the next sentence or calls Exit. Exit slides the doll
 * out, fades the shade and then runs the end action, and count and the dialogue text are shared by
 * these steps.
 */
#include "mascot/story/dialogue_manager.h"

#include <utf8cpp/utf8.h>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "mascot/story/chain_texts.h"
#include "shell/ui/doll.h"

namespace quillmart {
namespace {

constexpr float kWaitX = -1100, kTalkX = -390;
constexpr Seconds kLeaving = 1s;

}  // namespace

DialogueManager::DialogueManager(Node& node, Ui& ui) : Component(node), ui(ui), view(BuildView(node, ui)) {
  view.dialogueObj.tapped.Connect(*this, [this] { TouchNext(); });
  node.SetActive(false);
}

DialogueManager::View DialogueManager::BuildView(Node& node, Ui& ui) {
  Node& shade = AddDimmer(node);
  Doll& pomi = node.AddChild("pomi", {kWaitX, 330}, {560, 700}).Add<Doll>(0);
  Node& box = AddImage(node, "dialogue_box", "ui/panel", {0, -130}, {1340, 460}).node;
  box.Get<Image>()->slices = {80, 80, 80, 80};
  Node& plate = AddBox(box, "name_plate", {30, 222}, {280, 96}, theme::Tile(theme::kCoral, 48)).node;
  AddLabel(ui, plate, "name", TextId{101130}, {0, 5}, {220, 70}, theme::kButtonText.Sized(52));
  Node& next = AddBox(box, "next_mark", {560, -205}, {104, 104}, theme::Tile(theme::kSky, 52)).node;
  AddIcon(next, "icons/arrow_right", {2, 4}, 66);
  return {shade, pomi, MakeButton(ui, box),
          AddText(box, "dialogue_text", {0, 0}, {1160, 300}, theme::kBody.Sized(54).Aligned(Align::Left)),
          next};
}

void DialogueManager::Show(int firstDialogueId, Action end) {
  if (node.IsActive()) return;
  listSentences = ChainTexts(ui.dt, ui.dt.FindDiallogData(firstDialogueId));
  // Checked before the node is activated, so an unknown id leaves the scene unshielded. Type also
  // relies on it, as it reads the sentence at count without a test.
  if (listSentences.empty()) return Log::Error("there is no dialogue {}", firstDialogueId);
  count = 0;
  if (end) endOfDelegate = std::move(end);
  node.SetActive(true);
  view.shade.alpha = 0.45f;
  view.nextMark.SetActive(false);
  view.dialogueObj.node.SetActive(true);
  // A finger that was still busy with the scene must not skip the first sentence unseen.
  view.dialogueObj.interactable = false;
  StartRoutine(ShowPomi());
}

Routine DialogueManager::ShowPomi() {
  co_await Wait(0.3s);
  PoMiPositon(true);
  co_await Wait(0.5s);
  view.dialogueObj.interactable = true;
  typing = StartRoutine(Type());
}

Routine DialogueManager::Type() {
  // Converted to code points so that each step adds a whole character. Stepping through the UTF-8
  // bytes would show broken text in between.
  const std::u32string sentence = utf8::utf8to32(listSentences[count]);
  view.pomi.SetMood(count % 2 ? ClerkMood::Laugh : ClerkMood::Limpid);
  for (const char32_t character : sentence) {
    utf8::append(character, view.dialogueText.text);
    co_await Wait(0.03s);
  }
  view.pomi.SetMood(ClerkMood::Idle);
  view.nextMark.SetActive(true);
}

void DialogueManager::TouchNext() {
  // Typing has to stop before the text is cleared, because Type appends to whatever is there.
  // Clearing also happens ahead of Exit, so the next dialogue starts with an empty box.
  typing.Stop();
  view.dialogueText.text.clear();
  view.nextMark.SetActive(false);
  // With three sentences, the first two taps type sentences 1 and 2, and the third brings count to
  // 3 and leaves.
  if (++count >= listSentences.size()) return Exit();
  typing = StartRoutine(Type());
}

void DialogueManager::PoMiPositon(bool isDisplay) {
  tween::MoveX(view.pomi.node, isDisplay ? kTalkX : kWaitX, 0.5s).Eased(Ease::OutQuad);
}

void DialogueManager::Exit() {
  listSentences.clear();
  view.dialogueObj.node.SetActive(false);
  PoMiPositon(false);
  tween::Fade(view.shade, 0, kLeaving).Eased(Ease::InQuad);
  // Waits for the fade, which outlasts the half-second slide. The action runs while the node is
  // still active, so a Show called directly from it is dropped.
  After(kLeaving, [this] {
    if (const Action action = endOfDelegate) action();
    node.SetActive(false);
  });
}

}  // namespace quillmart
