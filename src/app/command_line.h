#pragma once

#include <optional>
#include <variant>

#include "scenes/game_options.h"

namespace quillmart {

/// The game and its driver share most of their flags.
enum class Program { Game, Driver };

struct CommandLine {
  GameOptions game;
  std::optional<glm::ivec2> size;
  std::filesystem::path importFile;
};

/// Reads the flags and the settings file. When there is nothing to run, because help was asked for or
/// something is wrong, it says so and answers the exit code.
std::variant<CommandLine, int> ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace quillmart
