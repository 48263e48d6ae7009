/*
 * Lays out the fever banner and shows it for two seconds, with confetti, counting the start of a
 * fever towards quests.
 */
#include "store/fever/fever_popup.h"

#include "shell/ui/effects.h"

namespace quillmart {

FeverPopup::FeverPopup(Node& node, Ui& ui, ProgressLink& progress)
    : PopupController(node, ui, {.size = {0, 0}, .hasCloseButton = false}), progress(progress) {
  AddRays(body, {0, 280}, 1300);
  AddImage(body, "pomi", "pomi/cheer", {0, 350}, {640, 800});
  // Mirrors the gifts: the left one sits at -430 with a rotation of 10, the right one at 430 with
  // -10.
  for (const float side : {-1.f, 1.f}) {
    AddImage(body, "gift", "props/gift_bundle", {side * 430, 190}, {280, 280}).node.rotation = -side * 10;
  }
  AddRibbon(ui, body, TextId{104031}, {0, -30}, 1300);
  AddLabel(ui, body, "fever_line", TextId{104032}, {0, -230}, {1280, 90}, theme::kButtonText);
}

void FeverPopup::CustomShow() {
  Show();
  ShowConfetti(body, {0, 400});
  progress.QuestCounting(QuestCountId::FeverStart);
  // The popup has no close button, so this call is what takes it away.
  After(2s, [this] { Hide(); });
}

}  // namespace quillmart
