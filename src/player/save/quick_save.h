#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

/// A developer's table of named counters. It has nothing to do with the player's record.
struct DBManager : Component {
  using Component::Component;

  std::vector<std::string> var_name;
  std::vector<float> var_count;  ///< One for each name.
};

/// Writes the counters to a file at F5, and reads them back at F9.
class SaveNLoad : public Component {
 public:
  SaveNLoad(Node& node, DBManager& theDBManager, std::filesystem::path dataFolder);

  void CallSave();
  /// A missing, empty or damaged file changes nothing.
  void CallLoad();

  // With whether it worked.
  Signal<bool> saved;
  Signal<bool> loaded;

 private:
  DBManager& theDBManager;
  std::filesystem::path dataFolder;
};

}  // namespace quillmart
