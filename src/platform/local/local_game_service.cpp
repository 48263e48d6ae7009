/*
 * Plays the part of a cloud with one file per saved game. Open, Read and Commit all go through
 * Fetch, which refuses while nobody is signed in, so Authenticate has to succeed first. Store
 * compares the update with the stored copy before replacing it. File errors are logged and become
 * an empty or false result, never an exception for the caller.
 */
#include "platform/local/local_game_service.h"

#include <sstream>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace quillmart {
namespace {

/// Anything longer is damage, and would leave no room for a later commit to beat it.
constexpr int64_t kLongestPlayedTime = INT64_MAX / 2;

}  // namespace

void LocalGameService::Initialize(const std::string& appId) {
  Log::Debug("Game service stand-in: \"{}\" keeps its cloud in {}", appId, cloudFolder.string());
}

void LocalGameService::Authenticate(std::function<void(bool)> done) {
  Answer([this, done] {
    // The exchange makes `signedIn` fire only on the change from signed out to signed in. A
    // repeated call still reports success, but silently.
    if (!fails && !std::exchange(authenticated, true)) signedIn.Emit();
    done(!fails);
  });
}

void LocalGameService::Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) {
  Answer([this, name, done] {
    const auto copy = Fetch(name);
    done(copy ? std::optional(copy->game) : std::nullopt);
  });
}

void LocalGameService::Commit(const SavedGame& update, std::string bytes, std::function<void(bool)> done) {
  Answer([this, update, bytes = std::move(bytes), done] { done(!transfersFail && Store(update, bytes)); });
}

void LocalGameService::Read(const SavedGame& game, std::function<void(std::optional<std::string>)> done) {
  Answer([this, name = game.name, done] {
    // `transfersFail` is tested here and not in Fetch, so that Open keeps working while transfers
    // fail.
    const auto copy = transfersFail ? std::nullopt : Fetch(name);
    done(copy ? std::optional(copy->bytes) : std::nullopt);
  });
}

std::optional<LocalGameService::Copy> LocalGameService::Fetch(const std::string& name) const try {
  if (fails || !authenticated) return std::nullopt;
  std::istringstream file(exists(FileOf(name)) ? ReadFile(FileOf(name)) : "");
  int64_t playedTime = 0;
  std::string description;
  // The get() consumes the line break after the number; without it getline would return an empty
  // description. A file of "5000", "Saved" and "abc" on three lines gives 5000 ms, "Saved" and the
  // bytes "abc".
  const bool sound = file >> playedTime && file.get() == '\n' && std::getline(file, description);
  if (!sound || playedTime < 0 || playedTime > kLongestPlayedTime) return Copy{{name}};
  // The bytes are whatever follows the second line break, so they may hold line breaks of their
  // own.
  return Copy{{name, std::chrono::milliseconds(playedTime), description},
              {std::istreambuf_iterator<char>(file), {}}};
} catch (const std::exception& error) {
  Log::Warning("The cloud folder cannot be read: {}", error.what());
  return std::nullopt;
}

bool LocalGameService::Store(const SavedGame& update, const std::string& bytes) const try {
  const auto rival = Fetch(update.name);
  // A tie goes to the new commit: over a stored 9000 ms, an update of 8000 ms fails and one of
  // 9000 ms is written. No rival at all means that Fetch failed, so nothing is overwritten.
  if (!rival || rival->game.playedTime > update.playedTime) return false;
  create_directories(cloudFolder);
  ReplaceFile(FileOf(update.name),
              fmt::format("{}\n{}\n{}", update.playedTime.count(), update.description, bytes));
  return true;
} catch (const std::exception& error) {
  Log::Warning("The cloud folder cannot be written: {}", error.what());
  return false;
}

}  // namespace quillmart
