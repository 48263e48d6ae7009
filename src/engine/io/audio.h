#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace quillmart {

/// Plays clips by their path under the audio folder, without the extension. This base is silent.
/// A clip that cannot be loaded plays nothing.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Loops, and replaces the music that is playing.
  virtual void PlayMusic(const std::string& /*path*/) {}
  virtual void StopMusic() {}
  /// Plays once, over whatever else is playing.
  virtual void PlayEffect(const std::string& /*path*/) {}
};

/// The machine's sound device, or silence when it has none.
std::unique_ptr<Audio> OpenSoundDevice(const std::filesystem::path& folder);

}  // namespace quillmart
