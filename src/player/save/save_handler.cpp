/*
 * Connects the record in memory with the key-value store. Saving a field only marks its key; when
 * the store signals that it is collecting, the marked fields are encoded and put. `LoadAll` has to
 * run before anything is marked, and it also marks the keys that repair has changed. Problems are
 * queued until someone takes them.
 */
#include "player/save/save_handler.h"

#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "player/save/save_codec.h"
#include "player/save/stored_record.h"

namespace quillmart {

SaveHandler::SaveHandler(const Owner& owner, PlayerData& data, KeyValueStore& store, const DTHandler& lookup)
    : data(data), store(store), lookup(lookup) {
  // Fields are recognised by address, so the record must stay the same object. `LoadAll` therefore
  // assigns into it.
  for (const SaveKey& key : SaveKeys()) keysByField[key.AddressIn(data)] = &key;
  store.collecting.Connect(owner, [this] { PutChanges(); });
  store.writeFailed.Connect(owner, [this](const std::string&) { Report({SaveProblem::Kind::WriteFailed}); });
}

void SaveHandler::Mark(const void* field) {
  if (!loaded) throw std::logic_error("saving before the load would overwrite the player's progress");
  const auto key = keysByField.find(field);
  if (key == keysByField.end()) throw std::logic_error("this is not a saved field of the record");
  changed.insert(key->second);
}

void SaveHandler::PutChanges() {
  // Encoding waits until now, so a field marked many times is written once, with its latest value.
  for (const SaveKey* key : changed) store.Put(key->name, Encode(*key, data));
  changed.clear();
}

void SaveHandler::SaveAll() {
  for (const SaveKey& key : SaveKeys()) Mark(key.AddressIn(data));
}

void SaveHandler::SaveUserStayBuilding() {
  store.Put("stayBuilding", std::to_string(data.userStayBuildingID));
}

void SaveHandler::SaveApproval() { store.Put("approval", "true"); }

void SaveHandler::LoadAll() {
  StoredRecord record = StoredRecord::Read(store.Entries(), lookup);
  data = std::move(record.data);
  changed = {record.changedKeys.begin(), record.changedKeys.end()};
  loaded = true;

  if (store.SetAsideFile()) Report({SaveProblem::Kind::SetAside, *store.SetAsideFile()});
  if (record.damagedKeys.empty()) return;
  for (const std::string& key : record.damagedKeys) Log::Warning("The saved value of \"{}\" is damaged", key);
  // The copy is requested before `PutChanges` can put the repaired values into the store.
  Report({SaveProblem::Kind::Damaged, store.KeepCopy("damaged").value_or("")});
}

std::string SaveHandler::Export() { return store.Export(); }

bool SaveHandler::Restore(std::string_view text) {
  // The backup is read into a record of its own, leaving the running one alone. Text that cannot
  // be parsed counts as having no keys and is refused below.
  const StoredRecord record = StoredRecord::Read(KeyValueStore::Parse(text).value_or(KeyValues{}), lookup);
  if (record.keysFound == 0 || !record.damagedKeys.empty()) {
    Log::Warning("The backup is not a sound save");
    return false;
  }
  if (!store.Import(text)) return false;
  // Otherwise the running game's next changes would be put over the restored values.
  store.Freeze();
  return true;
}

void SaveHandler::Report(SaveProblem problem) {
  // Queued before the signal, so a listener can take the problem at once.
  problems.push_back(std::move(problem));
  problemArose.Emit();
}

}  // namespace quillmart
