#include <gmock/gmock.h>
#include <stdlib.h>

#include "engine/draw/sprite_library.h"
#include "engine/io/audio.h"
#include "engine/io/locations.h"
#include "engine/io/window.h"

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

}  // namespace
}  // namespace quillmart
