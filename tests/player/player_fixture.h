#pragma once

#include <gmock/gmock.h>

#include "engine/io/key_value_store.h"
#include "engine/io/locations.h"
#include "engine/io/preferences.h"
#include "engine/scene/world.h"
#include "player/debug_player_manager.h"
#include "support/temporary_folder.h"

namespace quillmart {

inline const DTManager& ShippedTables() {
  static const auto tables = [] {
    auto read = std::make_unique<DTManager>(DefaultAssetsFolder() / "tables");
    read->ReadAll();
    return read;
  }();
  return *tables;
}

/// A new player with the shipped tables and a real save file.
struct PlayerFixture : testing::Test {
  PlayerFixture() { Start(); }

  /// Drops the running game without a goodbye, and makes one that has not loaded yet.
  void Launch() {
    world.emplace(1);
    store = &world->services.Add<KeyValueStore>(file);
    player = &world->services.Add<DebugPlayerManager>(*store, lookup);
    player->noticeRaised.Connect(*player, [this](NoticeId id, const std::vector<std::string>& arguments) {
      notices.push_back(id);
      noticeArguments = arguments;
    });
  }
  void Start() {
    Launch();
    player->Load();
  }
  void StartFrom(std::string_view save) {
    Launch();
    ASSERT_TRUE(store->Import(save));
    player->Load();
  }
  /// Lets the frame end first.
  void Restart() {
    world->Step();
    Start();
  }
  /// Fails unless everything that has changed was saved, and reads back as sound.
  void ExpectToSurviveARestart() {
    PlayerData before = Data();
    Restart();
    before.userStayBuildingID = 1;
    EXPECT_TRUE(Data() == before);
    EXPECT_THAT(player->save.TakeProblems(), testing::IsEmpty());
  }

  PlayerData& Data() const { return player->data; }

  TemporaryFolder folder;
  std::filesystem::path file = folder / "save.sqlite";
  Preferences preferences{folder / "preferences.json"};
  DTHandler lookup{ShippedTables(), preferences};
  std::optional<World> world;
  KeyValueStore* store = nullptr;
  DebugPlayerManager* player = nullptr;
  std::vector<NoticeId> notices;
  std::vector<std::string> noticeArguments;
};

}  // namespace quillmart
