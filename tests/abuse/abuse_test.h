#pragma once

#include <cstdlib>

#include "engine/core/files.h"
#include "player/save/save_codec.h"
#include "player/save/stored_record.h"
#include "support/research_test.h"

namespace quillmart {

/// These tests are short by default. QUILLMART_ABUSE=50 makes each fifty times as long, and
/// QUILLMART_SEED gives them other dice.
class AbuseTest : public ResearchTest {
 protected:
  static int Setting(const char* name) { return std::getenv(name) ? std::atoi(std::getenv(name)) : 1; }
  static int Rounds(int shortForm) { return shortForm * Setting("QUILLMART_ABUSE"); }
  static std::string LateGame() {
    return ReadFile(canonical(DefaultAssetsFolder()).parent_path() / "bench/late_game.json");
  }

  /// Moves on to an empty data folder and a new seed.
  void BeginRound() {
    driver.reset();
    remove_all(folder / "round");
    options.dataFolder = folder / "round";
    options.seed = whim.Range(1, INT_MAX);
  }

  /// The file is sound as it stands, and holds what the running game holds.
  void ExpectRecordAndSaveAgree() {
    // After a cloud restore the file is ahead of the game, which is about to end.
    if (!TheGame().tables.isLoaded() || TheGame().world.services.Get<KeyValueStore>()->IsFrozen()) return;
    const StoredRecord stored =
        StoredRecord::Read(KeyValueStore::Parse(driver->ReadSave()).value(), TheGame().dt);
    EXPECT_THAT(stored.damagedKeys, testing::IsEmpty());
    for (const SaveKey& key : SaveKeys())
      EXPECT_EQ(Encode(key, stored.data), Encode(key, Record())) << key.name;
    if (TheGame().world.SceneName() == scenes::kStore && !Record().researchToyList.empty()) BoardEntries();
  }

  Random whim{uint64_t(Setting("QUILLMART_SEED"))};
};

}  // namespace quillmart
