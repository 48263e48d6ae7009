#pragma once

#include <string>
#include <vector>

#include "engine/io/key_value_file.h"
#include "player/save/save_keys.h"

namespace quillmart {

class DTHandler;

/// A record read from stored values and made sound, whatever they held.
struct StoredRecord {
  static StoredRecord Read(const KeyValues& entries, const DTHandler& lookup);

  PlayerData data;
  size_t keysFound = 0;
  /// The keys whose stored value could not be used as it stood.
  std::vector<std::string> damagedKeys;
  /// These, and the absent keys that had to follow the present ones: all that should be written back.
  std::vector<const SaveKey*> changedKeys;
};

}  // namespace quillmart
