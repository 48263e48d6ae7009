#pragma once

#include <filesystem>

#include "platform/account/game_service.h"
#include "platform/local/stand_in.h"

namespace quillmart {

/// Signs in to a local profile, and keeps each saved game as a file in a folder: a line with its played
/// time, a line with its description, and then its bytes. Games that share the folder share the cloud.
class LocalGameService : public StandIn, public GameService {
 public:
  LocalGameService(Node& node, std::filesystem::path cloudFolder)
      : StandIn(node), cloudFolder(std::move(cloudFolder)) {}

  void Initialize(const std::string& appId) override;
  bool IsAuthenticated() const override { return authenticated; }
  void Authenticate(std::function<void(bool)> done) override;
  std::string UserId() const override { return "local-player"; }
  std::string UserName() const override { return "Local player"; }
  std::string IdToken() const override { return authenticated ? "signed-in:" + UserId() : ""; }
  void SignOut() override { authenticated = false; }

  void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) override;
  /// A commit that loses a conflict fails.
  void Commit(const SavedGame& update, std::string bytes, std::function<void(bool)> done) override;
  void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> done) override;

  /// Commits and reads fail, though signing in and opening work.
  bool transfersFail = false;
  Signal<> signedIn;

 private:
  struct Copy {
    SavedGame game;
    std::string bytes;
  };

  std::filesystem::path FileOf(const std::string& name) const { return cloudFolder / (name + ".save"); }
  /// Nothing on a failure. A missing file, or one without the two lines, is a game never committed.
  std::optional<Copy> Fetch(const std::string& name) const;
  bool Store(const SavedGame& update, const std::string& bytes) const;

  std::filesystem::path cloudFolder;
  bool authenticated = false;
};

}  // namespace quillmart
