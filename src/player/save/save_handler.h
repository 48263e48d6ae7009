#pragma once

#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/core/signal.h"
#include "player/save/save_keys.h"

namespace quillmart {

class DTHandler;
class KeyValueStore;

/// Something about the save that the player must be told.
struct SaveProblem {
  enum class Kind {
    SetAside,     ///< The file could not be read, and a new game has begun.
    Damaged,      ///< Some values were dropped or reset.
    WriteFailed,  ///< Progress is not reaching the disk; writing is tried again every second.
  };

  Kind kind;
  std::filesystem::path keptFile;  ///< The old file, or its copy. Empty if there is none.
};

/// Keeps the record in the store, a key for each field.
class SaveHandler {
 public:
  SaveHandler(const Owner& owner, PlayerData& data, KeyValueStore& store, const DTHandler& lookup);

  /// Marks fields of the record itself as changed: `player.save.Save(player.data.chargeCount)`. It costs
  /// next to nothing, and they are written as they stand when the frame ends. Throws for any other variable.
  template <class... Fields>
  void Save(Fields&... fields) {
    (Mark(&fields), ...);
  }
  /// Changes a field and saves it: `player.save.Set(player.data.tutorialStep, 4)`.
  template <class Field>
  void Set(Field& field, std::type_identity_t<Field> value) {
    field = std::move(value);
    Save(field);
  }
  void SaveAll();
  // Two keys that are written on request and never read.
  void SaveUserStayBuilding();
  void SaveApproval();

  /// Replaces the record with the stored one. `DebugPlayerManager::Load` calls it.
  void LoadAll();
  bool IsLoaded() const { return loaded; }

  /// The whole save as one text, for a backup.
  std::string Export();
  /// Replaces the save with a backup, keeping the previous file. From then on nothing is written, and the
  /// game must end: the next start plays the restored record. A text that is not a sound save changes
  /// nothing and answers false.
  [[nodiscard]] bool Restore(std::string_view text);

  /// The problems that nobody has taken yet, to be shown once each.
  std::vector<SaveProblem> TakeProblems() { return std::exchange(problems, {}); }
  Signal<> problemArose;

 private:
  void Mark(const void* field);
  void PutChanges();
  void Report(SaveProblem problem);

  PlayerData& data;
  KeyValueStore& store;
  const DTHandler& lookup;
  std::unordered_map<const void*, const SaveKey*> keysByField;
  std::set<const SaveKey*> changed;
  std::vector<SaveProblem> problems;
  bool loaded = false;
};

}  // namespace quillmart
