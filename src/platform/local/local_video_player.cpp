/*
 * Runs one video at a time on a real-time countdown, and both its natural end and the close button
 * finish through End.
 */
#include "platform/local/local_video_player.h"

namespace quillmart {

void LocalVideoPlayer::Play(Terms terms, std::function<void(bool)> callback) {
  done = std::move(callback);
  countdown = After(
      kLength, [this] { End(true); }, Clock::Real);
  started.Emit(terms);
}

void LocalVideoPlayer::End(bool watchedToTheEnd) {
  if (!IsPlaying()) return;
  countdown.Stop();
  ended.Emit();
  // The callback is emptied before it is called, so IsPlaying is already false inside it and
  // another video may start from there.
  std::exchange(done, {})(watchedToTheEnd);
}

}  // namespace quillmart
