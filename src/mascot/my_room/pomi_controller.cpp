/*
 * Keeps the working copy of a clerk and redraws the doll from it, emitting changed after each
 * redraw so that listeners read the new outfit.
 */
#include "mascot/my_room/pomi_controller.h"

#include "shell/ui/effects.h"
#include "store/staff/outfit.h"

namespace quillmart {

PoMiController::PoMiController(Node& node, Ui& ui, const DebugPlayerManager& player)
    : Component(node), ui(ui), player(player), doll(node.Add<Doll>(0)) {}

void PoMiController::SetAvartarData(const Packet::Avatar& avatar) {
  workingCopy = avatar;
  doll.Undress(avatar.avatarType);
  ShowPoMi();
}

void PoMiController::ChangeAvartarData(const PieceKind& kind, int position) {
  kind.PutOn(workingCopy, position);
  ShowPoMi();
  Cheer(ClerkMood::Limpid);
}

void PoMiController::Cheer(ClerkMood mood) {
  doll.SetMood(mood);
  ShowBurst(node, {0, 0}, 2.2f);
  // Drops the reset still pending from an earlier cheer. With cheers at 0 and 0.6 seconds, the
  // mood returns to Idle at 1.6 seconds, not at 1.
  calmingDown.Stop();
  calmingDown = After(1s, [this] { doll.SetMood(ClerkMood::Idle); });
}

void PoMiController::ShowPoMi() {
  DrawOutfit(doll, ui, player.wardrobe, workingCopy);
  changed.Emit();
}

}  // namespace quillmart
