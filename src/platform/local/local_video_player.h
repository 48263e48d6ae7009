#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

/// Plays the placeholder that stands in for every network's videos, one at a time.
class LocalVideoPlayer : public Component {
 public:
  /// What the screen tells the player about closing early.
  enum class Terms { PaysAtTheEnd, PaysOnClosing, PaysNothing };

  static constexpr Seconds kLength = 3s;

  using Component::Component;

  bool IsPlaying() const { return bool(done); }
  /// Only while nothing is playing. The video closes by itself at its end.
  void Play(Terms terms, std::function<void(bool watchedToTheEnd)> done);
  /// The close button.
  void Skip() { End(false); }

  Signal<Terms> started;
  Signal<> ended;

 private:
  void End(bool watchedToTheEnd);

  std::function<void(bool)> done;
  Job countdown;
};

}  // namespace quillmart
