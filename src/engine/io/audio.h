#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace quillmart {

/// Plays clips by their path under the audio folder, without the extension. This base is silent.
/// A clip that cannot be loaded plays nothing; given the folder, even the silent base tells of a clip
/// that is missing or is no Ogg file, with a warning that names it, once.
class Audio {
 public:
  Audio() = default;
  explicit Audio(std::filesystem::path folder) : folder(std::move(folder)) {}
  virtual ~Audio() = default;

  /// Loops, and replaces the music that is playing.
  virtual void PlayMusic(const std::string& path) { Check(path); }
  virtual void StopMusic() {}
  /// Plays once, over whatever else is playing.
  virtual void PlayEffect(const std::string& path) { Check(path); }

 protected:
  std::filesystem::path File(const std::string& path) const { return folder / (path + ".ogg"); }
  /// Logs that the clip cannot be played, the first time for each clip.
  void TellOnce(const std::string& path, std::string_view why);

 private:
  void Check(const std::string& path);

  std::filesystem::path folder;
  std::set<std::string> checked, told;
};

/// The machine's sound device, or silence when it has none.
std::unique_ptr<Audio> OpenSoundDevice(const std::filesystem::path& folder);

}  // namespace quillmart
