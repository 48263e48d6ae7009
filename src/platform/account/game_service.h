#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace quillmart {

/// What the game service knows of a saved game besides its bytes.
struct SavedGame {
  std::string name;
  std::chrono::milliseconds playedTime{0};  ///< Zero until the first commit.
  std::string description;
};

/// What the game needs of the service that signs the player in and keeps saved games. Every answer arrives
/// on a later frame; an empty one is a failure.
class GameService {
 public:
  virtual ~GameService() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
  /// Proves to another service who is signed in; empty until there is one. A secret: never log it.
  virtual std::string IdToken() const = 0;
  virtual void SignOut() = 0;

  /// Of two copies in conflict the service keeps the one with the longer played time.
  virtual void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) = 0;
  virtual void Commit(const SavedGame& update, std::string bytes, std::function<void(bool success)> done) = 0;
  virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace quillmart
