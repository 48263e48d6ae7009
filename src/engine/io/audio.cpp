/*
 * Plays music and effects through SDL_mixer, or falls back to the silent base class when no device
 * opens. Both kinds build file names the same way and share the record of clips already complained
 * about, so a broken clip is logged once.
 */
#include "engine/io/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <map>

#include "engine/core/log.h"

namespace quillmart {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

class MixerAudio : public Audio {
 public:
  // Expects an open device, which `OpenSoundDevice` provides and the destructor closes.
  explicit MixerAudio(std::filesystem::path folder) : Audio(std::move(folder)) {
    Mix_AllocateChannels(kEffectChannels);
  }
  ~MixerAudio() override {
    // Clips must be freed while the mixer is still open; left to the members' own destructors,
    // that would come too late.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayMusic(const std::string& path) override {
    // Freeing the old music also stops it, so it falls silent even when the new clip fails to
    // load.
    music.reset(Mix_LoadMUS(File(path).c_str()));
    if (!music || Mix_PlayMusic(music.get(), -1) != 0) TellOnce(path, Mix_GetError());
  }

  void StopMusic() override { music.reset(); }

  void PlayEffect(const std::string& path) override {
    // A clip that failed stays in the map as null, so its file is not tried again.
    const auto [entry, isNew] = effects.try_emplace(path);
    if (isNew) entry->second.reset(Mix_LoadWAV(File(path).c_str()), Mix_FreeChunk);
    if (entry->second) {
      Mix_PlayChannel(-1, entry->second.get(), 0);
    } else if (isNew) {
      TellOnce(path, Mix_GetError());
    }
  }

 private:
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
  std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
};

}  // namespace

void Audio::TellOnce(const std::string& path, std::string_view why) {
  if (told.insert(path).second) Log::Warning("Cannot play {}: {}", File(path).string(), why);
}

void Audio::Check(const std::string& path) {
  if (folder.empty() || !checked.insert(path).second) return;
  std::ifstream clip(File(path), std::ios::binary);
  std::string signature(4, '\0');
  if (!clip || !clip.read(signature.data(), std::streamsize(signature.size()))) {
    TellOnce(path, "cannot read it");
  } else if (signature != "OggS") {
    TellOnce(path, "it is no Ogg file");
  }
}

std::unique_ptr<Audio> OpenSoundDevice(const std::filesystem::path& folder) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::make_unique<MixerAudio>(folder);
  }
  // SDL_mixer reports through SDL's error text, so this gives the reason whichever call failed.
  Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
  return std::make_unique<Audio>(folder);
}

}  // namespace quillmart
