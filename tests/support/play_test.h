#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/io/key_value_store.h"
#include "engine/io/locations.h"
#include "shell/scene_names.h"
#include "support/temporary_folder.h"

namespace quillmart {

/// A whole game in a folder of its own, played through the driver.
class PlayTest : public testing::Test {
 protected:
  /// `save` is a JSON object of the keys that matter to the test. An empty scene means the title.
  Driver& Start(const std::string& scene = scenes::kStore, const std::string& save = {}) {
    options.scene = scene;
    driver.reset();
    return driver.emplace(options, save);
  }

  /// Taps the node as soon as it takes a tap.
  void Tap(const std::string& name) {
    driver->WaitFor(name);
    driver->Tap(name);
  }

  Game& TheGame() { return *driver->game; }
  DebugPlayerManager::Data& Record() { return TheGame().player.data; }
  /// A key's value in the file on disk, as JSON text; empty when it is absent.
  std::string Saved(const std::string& key) { return KeyValueStore::Parse(driver->ReadSave()).value()[key]; }
  /// Whether that notice is on screen.
  bool SeesNotice(NoticeId id) {
    const DTHandler& dt = TheGame().dt;
    return driver->Sees("notice") &&
           driver->TextOf("notice") == dt.GetMtext(dt.FindNoticeTextData(id).MtextId);
  }

  TemporaryFolder folder;
  GameOptions options{.assets = DefaultAssetsFolder(), .dataFolder = folder.path};
  std::optional<Driver> driver;
};

}  // namespace quillmart
