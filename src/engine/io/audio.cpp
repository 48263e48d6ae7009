#include "engine/io/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::filesystem::path folder) : folder(std::move(folder)) {
    Mix_AllocateChannels(kEffectChannels);
  }
  ~MixerAudio() override {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayMusic(const std::string& path) override {
    music.reset(Mix_LoadMUS(File(path).c_str()));
    if (!music || Mix_PlayMusic(music.get(), -1) != 0)
      Log::Warning("Cannot play {}: {}", path, Mix_GetError());
  }

  void StopMusic() override { music.reset(); }

  void PlayEffect(const std::string& path) override {
    const auto [entry, isNew] = effects.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadWAV(File(path).c_str()), Mix_FreeChunk);
    if (entry->second) {
      Mix_PlayChannel(-1, entry->second.get(), 0);
    } else if (isNew) {
      Log::Warning("Cannot play {}: {}", path, Mix_GetError());
    }
  }

 private:
  std::filesystem::path File(const std::string& path) const { return folder / (path + ".ogg"); }

  std::filesystem::path folder;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
  std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
};

}  // namespace

std::unique_ptr<Audio> OpenSoundDevice(const std::filesystem::path& folder) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::make_unique<MixerAudio>(folder);
  }
  Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
  return std::make_unique<Audio>();
}

}  // namespace quillmart
