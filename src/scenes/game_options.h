#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "platform/settings.h"

namespace quillmart {

class HttpClient;

/// Everything that one run of the game takes from the machine around it.
struct GameOptions {
  std::filesystem::path assets;
  std::filesystem::path dataFolder;
  Settings settings;
  uint64_t seed = 1;
  /// Opened once the loading has finished; empty to stay on the title.
  std::string scene;
  bool deviceIsKorean = false;
  HttpClient* network = nullptr;  ///< In place of the real one.
  std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
  std::function<bool(const std::string& address)> openWebPage = [](const std::string&) { return false; };
};

}  // namespace quillmart
