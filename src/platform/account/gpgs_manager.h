#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "platform/account/game_service.h"
#include "platform/settings.h"

namespace quillmart {

class SaveHandler;

/// Signs the player in to the game service, and keeps a copy of the whole save in its cloud.
class GPGSManager : public Component {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  enum class Outcome { Saved, SaveFailed, Restored, NothingToRestore, RestoreFailed };

  static constexpr const char* FILE_NAME = "QuillmartData";

  GPGSManager(Node& node, GameService& service, SaveHandler& save, const Settings& settings, WallClock now);

  /// Runs `action` once the player is signed in: inside the call, later, or on a failure never. `Guard` it.
  /// A second request replaces the action of the first.
  void SignIn(Action action);
  void SignOut();
  const std::string& GetGoogleID() const { return GooglePlayGodinID; }

  // These two do nothing while the player is signed out.
  void SaveData();
  /// After `Restored` nothing is saved any more, and the listener must bring the game to `ExitGame`.
  void LodeData();
  void ExitGame();

  Signal<Outcome> finished;
  /// The backup is on its way: time to leave the store.
  Signal<> downloadStarted;
  /// The answer to a commit, or the text that was restored.
  Signal<const std::string&> reported;
  Signal<const std::string&> stateChanged;

 private:
  void Commit(SavedGame game);
  void Restore(const std::optional<std::string>& bytes);

  GameService& service;
  SaveHandler& save;
  WallClock now;
  Action action;
  std::string GooglePlayGodinID = "TestID";
};

}  // namespace quillmart
