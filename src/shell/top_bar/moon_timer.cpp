/*
 * Signals when a bonus moon is wanted, from a repeating timer or from the tutorial. Both paths
 * check and set the player's `moongen`, so a second moon is not asked for while one is out.
 */
#include "shell/top_bar/moon_timer.h"

#include "player/debug_player_manager.h"

namespace quillmart {

MoonTimer::MoonTimer(Node& node, DebugPlayerManager& player, const ProgressLink& progress)
    : Component(node), player(player), progress(progress) {
  // A moon that was out went with its scene.
  player.moongen = false;
  MoonReservation();
}

void MoonTimer::MoonGen() {
  // A turn skipped here is not made up for; the repeating timer simply comes round again.
  if (progress.isTutorial || player.moongen) return;
  player.moongen = true;
  moonWanted.Emit(false);
}

void MoonTimer::MoonReservation() {
  timer.Stop();
  timer = Every(30s, 120s, [this] { MoonGen(); });
}

void MoonTimer::TutorialMoonMoonGen() {
  if (!player.moongen) {
    progress.ShowTutorialDialLogueId(21, 13);
    player.moongen = true;
    moonWanted.Emit(true);
  }
  MoonReservation();
}

}  // namespace quillmart
