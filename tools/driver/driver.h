#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/screen.h"
#include "engine/draw/sprite_library.h"
#include "engine/io/audio.h"
#include "scenes/game.h"

namespace quillmart {

/// Notes what would have been heard lately.
struct RecordedAudio : Audio {
  void PlayMusic(const std::string& path) override { music = path; }
  void StopMusic() override { music.clear(); }
  void PlayEffect(const std::string& path) override { ++effects[path]; }

  std::string music;
  std::map<std::string, int> effects;  ///< How often each was played.
};

/// Plays the real game without a window, on virtual time, by touches that go through the real hit-testing.
/// Nodes go by name, as in `IsCalled`. What cannot be done throws, and says why.
class Driver {
 public:
  /// `importedSave` is a JSON object that is written into the save, unchecked, before the start.
  explicit Driver(GameOptions options, const std::string& importedSave = {});
  ~Driver();

  void Wait(Seconds length);
  /// Runs until the condition holds; false if it still does not after `longest`.
  bool WaitUntil(const std::function<bool()>& condition, Seconds longest);
  /// Runs until a tap on the node would do something.
  void WaitFor(const std::string& name, Seconds longest = 10s);

  void Tap(const std::string& name);
  void Tap(Vec2 point);
  void Drag(const std::string& from, const std::string& to);
  void Drag(Vec2 from, Vec2 to, int frames = 8);
  /// Turns the wheel over the list that holds the node until the node is in view.
  void ScrollTo(const std::string& name);
  void Type(const std::string& text);
  void PressKey(const std::string& name);

  /// The frontmost node of that name on screen, preferring one that a finger can reach.
  std::optional<Sighting> Find(const std::string& name) const;
  bool Sees(const std::string& name) const { return Find(name).has_value(); }
  bool CanTap(const std::string& name) const;
  std::string TextOf(const std::string& name) const;
  /// The save file as it stands on disk: one JSON object, key to value.
  std::string ReadSave() const;
  void Shoot(const std::filesystem::path& file, glm::ivec2 size = {540, 960});

  /// Drops the game with no goodbye, and starts it again that much later.
  void Restart(Seconds away = 0s);
  /// Random taps, drags and pauses.
  void Monkey(int touches);

  /// Virtual time since the first start.
  Seconds Elapsed() const { return steps * kStep + timeAway; }

  GameOptions options;
  SpriteLibrary sprites;
  RecordedAudio audio;
  std::unique_ptr<Game> game;
  /// Runs each frame in place of `game->world.Step()`, for whoever wants to draw, time or check it.
  std::function<void(World&)> playFrame = &World::Step;

 private:
  void Start();
  void Step();
  Sighting Require(const std::string& name) const;
  Vec2 RequireReach(const std::string& name) const;

  int64_t steps = 0;
  Seconds timeAway = 0s;
  Random whim;
};

}  // namespace quillmart
