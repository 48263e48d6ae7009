/*
 * Tests a store of JSON values kept in an SQLite file, above all what survives a kill, a full
 * disk, a damaged file or a second game. Put changes the store in memory, and the end of a world
 * step writes the frame's changes to disk. The tests therefore compare two views: Export from the
 * running store, and the file itself read through ExportFile. Starting again replaces the whole
 * world, which stands for a restart of the game.
 */
#include "engine/io/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

struct KeyValueStoreTest : testing::Test {
  KeyValueStore& Start() {
    // The old world is destroyed before the new store is added, so the file is free again. Changes
    // not yet stepped are lost with it.
    world.emplace(1);
    return world->services.Add<KeyValueStore>(file);
  }
  std::string OnDisk() const { return KeyValueStore::ExportFile(file); }

  TemporaryFolder folder;
  std::filesystem::path file = folder / "save.sqlite";
  std::optional<World> world;
};

// Within one frame the last value of a key wins. The [3] is put after the step and never reaches
// the disk, so the restart finds [2].
TEST_F(KeyValueStoreTest, WritesWhenTheFrameEnds) {
  KeyValueStore& store = Start();
  store.Put("it's", R"("별")");
  store.Put("gold", "[1]");
  store.Put("gold", "[2]");
  EXPECT_EQ(OnDisk(), "{}");
  world->Step();
  store.Put("gold", "[3]");
  EXPECT_EQ(Start().Export(), R"({"gold":[2],"it's":"별"})");
}

TEST_F(KeyValueStoreTest, AKillLosesNoFinishedFrameAndSplitsNone) {
  for (int round = 0; round < 12; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      KeyValueStore& store = Start();
      // Each round counts from its own million, so numbers left by an earlier round are too low to
      // pass the check on the last finished frame.
      for (int frame = 1'000'000 * round;; ++frame) {
        store.Put("a paid", std::to_string(frame));
        // A large value between the two numbers makes each frame's write bigger, which gives a
        // kill more chance to land inside it.
        store.Put("padding", '"' + std::string(9000, char('a' + frame % 26)) + '"');
        store.Put("z bought", std::to_string(frame));
        world->Step();
        // A frame is reported after its step has returned, so every number in the pipe belongs to
        // a frame that must survive.
        if (write(pipeEnds[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // Without this the read loop below would never see the end of the pipe, since the parent
    // itself would hold it open.
    close(pipeEnds[1]);
    int finished = 0;
    ASSERT_GT(read(pipeEnds[0], &finished, sizeof finished), 0);
    std::this_thread::sleep_for(round * 1700us);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    while (read(pipeEnds[0], &finished, sizeof finished) > 0) continue;
    close(pipeEnds[0]);

    KeyValueStore& store = Start();
    ASSERT_FALSE(store.SetAsideFile());
    EXPECT_EQ(store.Entries().at("a paid"), store.Entries().at("z bought"));
    // The file may be ahead of the last report, when the kill falls between the step and the write
    // to the pipe.
    EXPECT_GE(std::stoi(store.Entries().at("a paid")), finished);
    // The next round forks, and an open SQLite connection must not be carried into a child
    // process.
    world.reset();
  }
}

TEST_F(KeyValueStoreTest, EachUnreadableFileIsSetAsideUnchanged) {
  Start().Put("long", '"' + std::string(20000, 'x') + '"');
  world->Step();
  world.reset();
  const std::string sound = ReadFile(file);
  // Both words have seven letters, so every offset in the file stays right and just the table's
  // name is unknown.
  std::string otherTable = sound;
  for (size_t at; (at = otherTable.find("entries")) != std::string::npos;)
    otherTable.replace(at, 7, "strange");

  std::map<std::filesystem::path, std::string> kept;
  for (const std::string& bytes :
       {std::string(5000, 'z'), std::string("S"), sound.substr(0, sound.size() / 2), otherTable,
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')}) {
    ReplaceFile(file, bytes);
    KeyValueStore& store = Start();
    ASSERT_TRUE(store.SetAsideFile());
    // Each damaged file needs a name of its own. The contents are compared after the loop, so a
    // later round that overwrote an earlier file would show.
    EXPECT_TRUE(kept.emplace(*store.SetAsideFile(), bytes).second);
    store.Put("new", "1");
    world->Step();
    EXPECT_EQ(OnDisk(), R"({"new":1})");
    world.reset();
  }
  for (const auto& [name, bytes] : kept) EXPECT_TRUE(ReadFile(name) == bytes) << name;
}

TEST_F(KeyValueStoreTest, AFailedWriteIsToldOnceAndTriedAgain) {
  KeyValueStore& store = Start();
  int told = 0;
  store.writeFailed.Connect(store, [&](const std::string&) { ++told; });
  {
    const FullDisk fullDisk;
    store.Put("first", "1");
    // Three seconds leave time for repeated attempts, which together with the failed Commit and
    // Import must still be told of once.
    world->Run(3s);
    store.Put("second", "2");
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Import(R"({"other":0})"));
  }
  EXPECT_EQ(told, 1);
  EXPECT_EQ(OnDisk(), "{}");
  world->Run(1s);
  EXPECT_EQ(OnDisk(), R"({"first":1,"second":2})");
}

TEST_F(KeyValueStoreTest, AFullDiskAtTheStartDoesNotCostTheSave) {
  Start().Put("gold", "5");
  world->Step();
  world.reset();
  {
    const FullDisk fullDisk;
    // Opening has to fail outright here rather than set the good save aside and begin an empty
    // one.
    EXPECT_ANY_THROW(Start());
  }
  EXPECT_EQ(Start().Export(), R"({"gold":5})");
}

TEST_F(KeyValueStoreTest, ASecondGameIsRefusedUntilTheFirstEnds) {
  Start();
  World second(2);
  EXPECT_THAT([&] { second.services.Add<KeyValueStore>(file); },
              testing::ThrowsMessage<KeyValueStore::InUse>(testing::HasSubstr("another running game")));
  // Ending the first world frees the file, and the same second world can then open it.
  world.reset();
  EXPECT_NO_THROW(second.services.Add<KeyValueStore>(file));
}

TEST_F(KeyValueStoreTest, AnImportIsCheckedReplacesAllAndKeepsThePreviousFile) {
  KeyValueStore& store = Start();
  store.Put("old", "1");
  // The brackets balance, so the sheer depth is what makes this text unacceptable.
  const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& bad : {std::string(), std::string("[1]"), std::string(R"({"a":)"), deep})
    EXPECT_FALSE(store.Import(bad));
  EXPECT_EQ(store.Export(), R"({"old":1})");

  ASSERT_TRUE(store.Import(R"({"new": [1, 2]})"));
  EXPECT_EQ(OnDisk(), R"({"new":[1,2]})");
  // No step was run after the Put, yet the previous file holds "old", so Import saves pending
  // changes before it replaces them.
  EXPECT_EQ(KeyValueStore::ExportFile(folder / "save.previous-1.sqlite"), R"({"old":1})");
}

}  // namespace
}  // namespace quillmart
