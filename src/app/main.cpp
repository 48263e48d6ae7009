/*
 * Starts the game in a window and runs it until the window is done. The sprites, window and audio
 * are made before the Game that uses them, and so outlive it.
 */
#include <iostream>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_library.h"
#include "engine/io/audio.h"
#include "engine/io/window.h"
#include "scenes/game.h"

using namespace quillmart;

int main(int argc, char** argv) try {
  auto parsed = ParseCommandLine(Program::Game, argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  CommandLine& line = std::get<CommandLine>(parsed);
  // Replaces the value from the parser, which has no language flag for this program.
  line.game.deviceIsKorean = DeviceSpeaks("ko");
  line.game.openWebPage = OpenWebPage;

  const SpriteLibrary sprites(line.game.assets / "sprites");
  Window window({.title = "Quillmart", .iconSprite = "brand/window_icon", .size = line.size}, sprites);
  create_directories(line.game.dataFolder);
  Log::WriteToFile(line.game.dataFolder / "quillmart.log");
  const auto audio = OpenSoundDevice(line.game.assets / "audio");
  try {
    Game game(line.game, sprites, *audio);
    window.Run(game.world);
    game.world.Close();
  } catch (const std::exception& error) {
    // Started from a menu, nobody reads the terminal: a second game on the same save is told so here.
    window.ShowError(error.what());
    // Passed on so that the outer handler also prints it and answers 1.
    throw;
  }
} catch (const std::exception& error) {
  std::cerr << "quillmart: " << error.what() << '\n';
  return 1;
}
