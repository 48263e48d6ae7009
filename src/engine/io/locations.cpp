/*
 * Works out where the program finds its assets and keeps its data, from the path of the running
 * executable and the environment.
 */
#include "engine/io/locations.h"

#include <cstdlib>

namespace quillmart {

namespace fs = std::filesystem;

fs::path DefaultAssetsFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  // A program at /usr/bin/game without /usr/bin/assets gets /usr/share/quillmart/assets.
  return fs::exists(program / "assets") ? program / "assets"
                                        : program.parent_path() / "share/quillmart/assets";
}

fs::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // XDG declares relative paths invalid, so one is treated as if unset.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "quillmart";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/quillmart";
}

fs::path FontFile() { return QUILLMART_FONT; }

}  // namespace quillmart
