/*
 * Turns the arguments of either program into a CommandLine, or into an exit code when nothing
 * should run. Defaults are filled in first, the parser then overwrites those that were given, and
 * the settings file is read last because its place can depend on the data folder. Errors from the
 * flags and from the settings file end in the same handler.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/settings_file.h"
#include "engine/io/locations.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 90, kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  std::istringstream stream(text);
  glm::ivec2 size{0, 0};
  char cross = 0;
  stream >> size.x >> cross >> size.y;
  // Reaching the end of the text rules out leftovers, as in 540x960px. A side outside the range is
  // changed by the clamp and so differs: 89x960 becomes 90x960 and is refused.
  if (!stream.eof() || cross != 'x' || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
    throw CLI::ValidationError("--size", "expected a width and a height such as 540x960, not " + text);
  }
  return size;
}

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(Program program, int argc, const char* const* argv) {
  const bool isDriver = program == Program::Driver;
  CommandLine line;
  GameOptions& game = line.game;
  game.assets = DefaultAssetsFolder();
  game.dataFolder = DefaultDataFolder();
  // The driver keeps the seed that GameOptions starts with, so its runs differ by seed only when
  // --seed is given.
  if (!isDriver) game.seed = std::random_device()();
  std::filesystem::path config;
  std::string language;

  CLI::App app(isDriver ? "Plays Quillmart without a window, by commands from standard input."
                        : "Quillmart: run a toy store with Pomi.",
               isDriver ? "quillmart-drive" : "quillmart");
  app.set_version_flag("--version", "Quillmart " QUILLMART_VERSION);
  app.add_option("--data-dir", game.dataFolder, "Folder for the save, the preferences and the log")
      ->required(isDriver);
  app.add_option("--config", config, "Settings file (default: settings.toml in the data folder)")
      ->check(CLI::ExistingFile);
  app.add_option("--assets", game.assets, "Folder with the tables, sprites and audio")
      ->check(CLI::ExistingDirectory);
  app.add_option("--scene", game.scene, "Scene to open once the loading has finished")
      ->check(CLI::IsMember(std::vector<std::string>(scenes::kAll.begin(), scenes::kAll.end())));
  app.add_option("--seed", game.seed, "Seed of the random numbers");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { line.size = ParseSize(text); }, "Size in pixels")
      ->type_name("WxH");
  if (isDriver) {
    app.add_option("--import", line.importFile, "JSON object to write into the save first")
        ->check(CLI::ExistingFile);
    app.add_option("--language", language, "The device's language")->check(CLI::IsMember({"en", "ko"}));
  }

  try {
    app.parse(argc, argv);
    // Only the driver has --language; for the game this is false until main asks the device.
    game.deviceIsKorean = language == "ko";
    if (config.empty() && exists(game.dataFolder / "settings.toml"))
      config = game.dataFolder / "settings.toml";
    if (!config.empty()) game.settings = ReadSettings(config);
    return line;
  } catch (const CLI::Success& helpOrVersion) {
    // Must be caught before std::exception, from which it derives. Help and version are printed
    // here and give 0.
    return app.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return kUsageError;
  }
}

}  // namespace quillmart
