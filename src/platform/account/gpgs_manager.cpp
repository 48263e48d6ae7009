/*
 * Signs the player in and moves the save, as one block of bytes, to or from a single named cloud
 * entry. Saving and loading both open that entry first, then commit or read in the answer. Results
 * go out through the signals, as the service answers on later frames.
 */
#include "platform/account/gpgs_manager.h"

#include "engine/scene/world.h"
#include "player/save/save_handler.h"
#include "player/time/clock_text.h"

namespace quillmart {

GPGSManager::GPGSManager(Node& node, GameService& service, SaveHandler& save, const Settings& settings,
                         WallClock now)
    : Component(node), service(service), save(save), now(std::move(now)) {
  service.Initialize(settings.gameServiceAppId);
}

void GPGSManager::SignIn(Action next) {
  action = std::move(next);
  const auto goOn = [this] {
    // The action is taken out before it runs, so it runs once and may itself call SignIn.
    if (const Action kept = std::exchange(action, {})) kept();
  };
  if (service.IsAuthenticated()) return goOn();
  service.Authenticate(Guard([this, goOn](bool success) {
    if (!success) return;
    GooglePlayGodinID = service.UserId();
    goOn();
  }));
}

void GPGSManager::SignOut() {
  if (!service.IsAuthenticated()) return;
  stateChanged.Emit("Bye~!");
  service.SignOut();
}

void GPGSManager::SaveData() {
  if (!service.IsAuthenticated()) return;
  service.Open(FILE_NAME, Guard([this](const std::optional<SavedGame>& game) {
                 game ? Commit(*game) : finished.Emit(Outcome::SaveFailed);
               }));
}

void GPGSManager::Commit(SavedGame game) {
  using namespace std::chrono;
  // With 5000 ms on record, a clock at 9000 gives 9000, while a clock at 3000 gives 5001.
  const auto time = now();
  // The longer played time wins a conflict, so it has to grow even on a device whose clock is behind.
  game.playedTime = std::max(floor<milliseconds>(time.time_since_epoch()), game.playedTime + 1ms);
  game.description = "Saved game at " + ToClockText(ToLocalTime(floor<seconds>(time)));
  // The save is exported here, after the entry has opened, so the copy includes what changed while
  // waiting.
  service.Commit(game, save.Export(), Guard([this](bool success) {
                   reported.Emit(success ? "success" : "fail+ " + service.UserId());
                   finished.Emit(success ? Outcome::Saved : Outcome::SaveFailed);
                 }));
}

void GPGSManager::LodeData() {
  if (!service.IsAuthenticated()) return;
  service.Open(FILE_NAME, Guard([this](const std::optional<SavedGame>& game) {
                 if (!game) return finished.Emit(Outcome::RestoreFailed);
                 // Commit writes at least 1 ms, so zero means that nothing was ever stored under
                 // this name.
                 if (game->playedTime == 0ms) return finished.Emit(Outcome::NothingToRestore);
                 service.Read(*game,
                              Guard([this](const std::optional<std::string>& bytes) { Restore(bytes); }));
                 // The read answers on a later frame, so listeners hear this before the outcome.
                 downloadStarted.Emit();
               }));
}

void GPGSManager::Restore(const std::optional<std::string>& bytes) {
  if (!bytes || !save.Restore(*bytes)) return finished.Emit(Outcome::RestoreFailed);
  // Goes out before the outcome, whose listener is expected to end the game.
  reported.Emit(*bytes);
  finished.Emit(Outcome::Restored);
}

// Only raises a flag, so the caller still returns normally.
void GPGSManager::ExitGame() { node.world.quitRequested = true; }

}  // namespace quillmart
