/*
 * Stores and fetches a short text through a saved game. Save and Load both go through Open first,
 * because Commit and Read need the SavedGame that it delivers. A failed step ends the chain
 * without a callback.
 */
#include "platform/trials/cloud_trials.h"

#include "player/time/clock_text.h"

namespace quillmart {

void CloudText::Open(std::function<void(SavedGame)> opened) {
  if (!service.IsAuthenticated()) return;
  service.Open(name, Guard([opened](const std::optional<SavedGame>& game) {
                 if (game) opened(*game);
               }));
}

void CloudText::Save(std::string text) {
  Open([this, text](SavedGame game) {
    using namespace std::chrono;
    const ClockTime time = ToLocalTime(floor<seconds>(now()));
    // Uses the time since local midnight as the played time: 14:30:00 gives 52,200 seconds.
    game.playedTime = time - floor<days>(time);
    game.description = "Saved game at " + ToClockText(time);
    service.Commit(game, text, [](bool) {});
  });
}

void CloudText::Load(std::function<void(const std::string&)> arrived) {
  Open([this, arrived](const SavedGame& game) {
    service.Read(game, Guard([arrived](const std::optional<std::string>& text) {
                   if (text) arrived(*text);
                 }));
  });
}

void CloudButton::SaveData() {
  textChanged.Emit("save");
  cloud.Save("500");
  // Emitted without waiting for the commit, so "500" says that the save was requested, not that it
  // succeeded.
  textChanged.Emit("500");
}

void CloudButton::LoadData() {
  textChanged.Emit("load st");
  // If nothing arrives, the text stays at "load st".
  cloud.Load([this](const std::string& text) {
    textChanged.Emit(text);
    textChanged.Emit("load stmd");
  });
}

}  // namespace quillmart
