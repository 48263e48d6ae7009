/*
 * Builds a record from stored entries in three stages: decode the keys that are present, mend,
 * then tidy. Copies taken between the stages are compared in their encoded form, which shows which
 * stage changed which key.
 */
#include "player/save/stored_record.h"

#include "player/save/record_repair.h"
#include "player/save/save_codec.h"

namespace quillmart {
namespace {

KeyValues::const_iterator FindEntry(const KeyValues& entries, const SaveKey& key) {
  const auto entry = entries.find(key.name);
  // Early versions kept the gold under another key.
  return entry == entries.end() && key.name == "gold" ? entries.find("goldList") : entry;
}

}  // namespace

StoredRecord StoredRecord::Read(const KeyValues& entries, const DTHandler& lookup) {
  StoredRecord record;
  RecordRepair repair(record.data, lookup);
  std::map<const SaveKey*, Decoded> found;
  for (const SaveKey& key : SaveKeys()) {
    const auto entry = FindEntry(entries, key);
    if (entry == entries.end()) continue;
    found[&key] = Decode(key, entry->second, record.data);
    // The address must be that of the field in `record.data`, the object that the repair works on.
    if (found[&key] != Decoded::Nothing) repair.stored.insert(key.AddressIn(record.data));
  }
  record.keysFound = found.size();

  const PlayerData asRead = record.data;
  repair.Mend();
  const PlayerData mended = record.data;
  repair.Tidy();

  for (const SaveKey& key : SaveKeys()) {
    const std::string read = Encode(key, asRead);
    // Only a change by `Mend` to a stored key counts as damage. Changes by `Tidy`, or to absent
    // keys, are just written back.
    const bool damaged =
        found.contains(&key) && (found[&key] != Decoded::Whole || Encode(key, mended) != read);
    // Names the key under which the value was found, which may be `goldList`.
    if (damaged) record.damagedKeys.push_back(FindEntry(entries, key)->first);
    if (damaged || Encode(key, record.data) != read) record.changedKeys.push_back(&key);
  }
  return record;
}

}  // namespace quillmart
