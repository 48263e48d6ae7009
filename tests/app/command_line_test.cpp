/*
 * Runs the command line parser against a throwaway data folder and checks both outcomes: a
 * filled-in CommandLine, or the number 2 with a complaint on stderr. The fixture writes the
 * settings file before each parse and keeps the complaint for the test to read. A last test
 * compares the shipped example settings with the built-in defaults.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include "app/settings_file.h"
#include "engine/core/files.h"
#include "engine/io/locations.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

struct CommandLineTest : testing::Test {
  std::variant<CommandLine, int> Parse(std::vector<const char*> flags, const char* settings = "") {
    ReplaceFile(folder / "settings.toml", settings);
    // The program name and data folder go in front of the flags under test, so the parser finds
    // the settings file written just above.
    flags.insert(flags.begin(), {"quillmart", "--data-dir", folder.path.c_str()});
    testing::internal::CaptureStderr();
    auto parsed = ParseCommandLine(Program::Game, int(flags.size()), flags.data());
    complaint = testing::internal::GetCapturedStderr();
    return parsed;
  }

  TemporaryFolder folder;
  std::string complaint;
};

TEST_F(CommandLineTest, ReadsFlagsAndTheSettingsInTheDataFolder) {
  const auto line = std::get<CommandLine>(
      Parse({"--size", "405x720", "--seed", "9"}, "testNickName = 'Ato'\n[coupons]\nGIFT = 2"));
  EXPECT_EQ(line.size, glm::ivec2(405, 720));
  EXPECT_EQ(line.game.seed, 9);
  EXPECT_EQ(line.game.settings.testNickName, "Ato");
  EXPECT_EQ(line.game.settings.coupons.at("GIFT"), 2);
}

TEST_F(CommandLineTest, NamesWhatIsWrongInOneLine) {
  const struct {
    std::vector<const char*> flags;
    const char* settings;
    const char* named;
  } kCases[] = {
      {{"--fullscreen"}, "", "--fullscreen"},
      {{"--size", "405"}, "", "--size"},
      {{"--size", "0x0"}, "", "--size"},
      {{"--scene", "Attic"}, "", "Attic"},
      {{"--config", "/no/such/file"}, "", "--config"},
      {{}, "colour = 'red'", "colour"},
      {{}, "showServerControls = 3", "showServerControls"},
      {{}, "serverBaseURL = 'file:///etc'", "serverBaseURL"},
      {{}, "\n= broken", "settings.toml:2"},
  };
  for (const auto& [flags, settings, named] : kCases) {
    EXPECT_THAT(Parse(flags, settings), testing::VariantWith<int>(2)) << named;
    EXPECT_THAT(complaint, testing::HasSubstr(named));
    EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
  }
}

// A changed default has to be carried over to the example file, or this comparison fails.
TEST(ExampleSettings, ShowTheDefaults) {
  EXPECT_TRUE(ReadSettings(canonical(DefaultAssetsFolder()).parent_path() / "settings.example.toml") ==
              Settings{});
}

}  // namespace
}  // namespace quillmart
