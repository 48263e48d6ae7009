/*
 * Keeps all entries in memory and writes the changed ones to the file as each frame ends. `Put`
 * records a change in both `entries` and `unwritten`; `Commit` first lets listeners add theirs,
 * then writes `unwritten` in one transaction and clears it only on success. After a failure the
 * changes stay and are tried again later. Export and import carry the entries as a single JSON
 * object.
 */
#include "engine/io/key_value_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/json_text.h"
#include "engine/scene/world.h"

namespace quillmart {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// A value that is not JSON goes out as text, so that one bad row never spoils the whole.
std::string AsOneObject(const KeyValues& entries) {
  Json object = Json::object();
  for (const auto& [key, value] : entries)
    object[key] = IsShallowJson(value) ? Json::parse(value) : Json(value);
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

KeyValueStore::KeyValueStore(Node& node, fs::path filePath)
    : Component(node), path(std::move(filePath)), lock(path.string() + ".lock") {
  // Checked before the file is opened, as opening may move it aside, which must not happen to a
  // file in use. The lock is a file of its own and stays in place through such a move.
  if (!lock.IsHeld()) throw InUse("another running game is using " + path.string() + ": close it first");
  try {
    file.emplace(path);
  } catch (const KeyValueFile::Unreadable& error) {
    setAsideFile = UnusedName("unreadable");
    KeyValueFile::Move(path, *setAsideFile);
    Log::Warning("{} cannot be read ({}) and is kept as {}", path.string(), error.what(),
                 setAsideFile->string());
    file.emplace(path);
  }
  entries = file->Read();
  node.world.frameEnding.Connect(*this, [this] { EndFrame(); });
}

void KeyValueStore::Put(std::string_view key, std::string json) {
  if (frozen) return;
  std::string& value = entries[std::string(key)];
  // Putting the same value again causes no write.
  if (value == json) return;
  value = json;
  unwritten[std::string(key)] = std::move(json);
}

void KeyValueStore::EndFrame() {
  // With 3 frames to wait, two pass and the third tries again. A direct call to `Commit` does not
  // wait.
  if (failing && --framesUntilRetry > 0) return;
  Commit();
}

bool KeyValueStore::Commit() {
  collecting.Emit();
  // A frozen store reports success only if nothing was left to write.
  if (frozen || unwritten.empty()) return unwritten.empty();
  try {
    file->Write(unwritten);
  } catch (const std::exception& error) {
    framesUntilRetry = kStepsPerSecond;
    if (!std::exchange(failing, true)) {
      Log::Warning("{} cannot be written: {}", path.string(), error.what());
      writeFailed.Emit(error.what());
    }
    return false;
  }
  unwritten.clear();
  failing = false;
  return true;
}

std::string KeyValueStore::Export() {
  collecting.Emit();
  return AsOneObject(entries);
}

std::string KeyValueStore::ExportFile(const fs::path& file) { return AsOneObject(KeyValueFile(file).Read()); }

std::optional<KeyValues> KeyValueStore::Parse(std::string_view text) {
  if (!IsShallowJson(text)) return std::nullopt;
  const Json object = Json::parse(text);
  if (!object.is_object()) return std::nullopt;
  KeyValues parsed;
  for (const auto& [key, value] : object.items()) parsed[key] = value.dump();
  return parsed;
}

bool KeyValueStore::Import(std::string_view text) {
  std::optional<KeyValues> imported = Parse(text);
  // Pending changes are written first: the copy below then includes them, and none remain to be
  // written over the imported entries at the end of the frame.
  if (frozen || !imported || !Commit()) return false;
  if (!entries.empty() && !KeepCopy("previous")) return false;
  try {
    file->Replace(*imported);
  } catch (const std::exception& error) {
    Log::Warning("{} cannot be replaced: {}", path.string(), error.what());
    return false;
  }
  // Memory follows only once the file has been replaced, so a failure leaves both as they were.
  entries = std::move(*imported);
  return true;
}

std::optional<fs::path> KeyValueStore::KeepCopy(std::string_view label) try {
  const fs::path copy = UnusedName(label);
  file->CopyTo(copy);
  return copy;
} catch (const std::exception& error) {
  Log::Warning("{} cannot be copied: {}", path.string(), error.what());
  return std::nullopt;
}

// Counts up until a name is free: "save.db" with the label "previous" gives "save.previous-1.db",
// then "save.previous-2.db".
fs::path KeyValueStore::UnusedName(std::string_view label) const {
  for (int number = 1;; ++number) {
    fs::path name = path;
    name.replace_extension(fmt::format("{}-{}{}", label, number, path.extension().string()));
    if (!fs::exists(name)) return name;
  }
}

}  // namespace quillmart
