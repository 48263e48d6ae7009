#pragma once

#include <filesystem>

namespace quillmart {

/// The assets beside the running program or, when it is installed, under `share/quillmart`.
std::filesystem::path DefaultAssetsFolder();

/// The user's XDG data folder for this game.
std::filesystem::path DefaultDataFolder();

std::filesystem::path FontFile();

}  // namespace quillmart
