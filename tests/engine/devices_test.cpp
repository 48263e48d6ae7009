#include <gmock/gmock.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/draw/sprite_library.h"
#include "engine/io/audio.h"
#include "engine/io/locations.h"
#include "engine/io/window.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

TEST(Devices, WithoutADisplayTheWindowSaysSoAndNothingElse) {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
    unsetenv(name);
  const SpriteLibrary sprites(DefaultAssetsFolder() / "sprites");
  testing::internal::CaptureStderr();
  EXPECT_THAT([&] { Window({.title = "Quillmart"}, sprites); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// SDL's file-writing driver starts, but cannot open a file in a folder that does not exist: like a machine
// whose sound system is there without a device.
TEST(Devices, WithoutASoundDeviceTheGameIsSilent) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/no/such/folder/sound.raw", 1);
  const std::unique_ptr<Audio> opened = OpenSoundDevice("/no/such/folder");
  Audio& audio = *opened;
  audio.PlayMusic("BgmSound/Teddy");
  audio.PlayEffect("EffectSound/Btn_Common");
  EXPECT_EQ(typeid(audio), typeid(Audio));
}

// Silent or not, a clip that is missing or is no sound at all is told of once, and the rest play on.
TEST(Devices, AClipThatCannotBePlayedIsToldOfOnce) {
  for (const bool hasDevice : {false, true}) {
    SCOPED_TRACE(hasDevice ? "a sound device" : "no sound device");
    TemporaryFolder folder;
    std::filesystem::copy_file(DefaultAssetsFolder() / "audio/EffectSound/Btn_Common.ogg",
                               folder / "good.ogg");
    std::ofstream(folder / "noise.ogg") << "RIFF and then nothing";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (hasDevice ? folder / "sound.raw" : folder / "gone/sound.raw").c_str(), 1);
    Log::Recorder warnings(Log::Level::Warning);
    const std::unique_ptr<Audio> audio = OpenSoundDevice(folder.path);
    EXPECT_EQ(typeid(*audio) != typeid(Audio), hasDevice);
    for (int round = 0; round < 2; ++round) {
      audio->PlayMusic("noise");
      audio->PlayEffect("good");
      audio->PlayEffect("noise");
      audio->PlayEffect("missing");
    }
    EXPECT_THAT(warnings.Take(),
                testing::UnorderedElementsAre(testing::HasSubstr((folder / "noise.ogg").string()),
                                              testing::HasSubstr((folder / "missing.ogg").string())));
  }
}

}  // namespace
}  // namespace quillmart
