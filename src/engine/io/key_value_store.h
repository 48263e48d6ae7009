#pragma once

#include <optional>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/io/file_lock.h"
#include "engine/io/key_value_file.h"
#include "engine/scene/node.h"

namespace quillmart {

/// JSON values under text keys, in one file. All that is put in a frame is written in one transaction as
/// the frame ends, so a kill loses that frame at most and never a part of it.
class KeyValueStore : public Component {
 public:
  /// Another store, in this process or any other, has the file open.
  struct InUse : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// A file that cannot be read is set aside and an empty one begun. Throws `InUse`, or another exception
  /// when the folder or the disk cannot be used; the file is then untouched.
  KeyValueStore(Node& node, std::filesystem::path file);

  /// Where the unreadable file went, if there was one.
  const std::optional<std::filesystem::path>& SetAsideFile() const { return setAsideFile; }

  /// With what has been put but not yet written.
  const KeyValues& Entries() const { return entries; }
  void Put(std::string_view key, std::string json);
  /// Writes now instead of at the end of the frame. False if anything stays unwritten.
  bool Commit();

  /// Everything as one JSON object, key to value.
  std::string Export();
  /// The same of what a file holds at this moment, whoever has it open.
  static std::string ExportFile(const std::filesystem::path& file);
  /// The entries of an exported text; nothing unless it is a JSON object.
  static std::optional<KeyValues> Parse(std::string_view text);
  /// Replaces everything in one step, after keeping a copy of the file if it held anything. On false
  /// nothing has changed.
  [[nodiscard]] bool Import(std::string_view text);

  /// Copies the file as last written to a new name that holds `label`; nothing if that fails.
  std::optional<std::filesystem::path> KeepCopy(std::string_view label);
  /// From now on nothing is written.
  void Freeze() { frozen = true; }
  bool IsFrozen() const { return frozen; }

  /// Before each write and export: the moment for those who gather their changes to `Put` them.
  Signal<> collecting;
  /// With the reason, once for each run of failures. The changes are kept and tried again every second.
  Signal<const std::string&> writeFailed;

 private:
  void EndFrame();
  std::filesystem::path UnusedName(std::string_view label) const;

  std::filesystem::path path;
  FileLock lock;
  std::optional<KeyValueFile> file;
  std::optional<std::filesystem::path> setAsideFile;
  KeyValues entries;
  KeyValues unwritten;
  int framesUntilRetry = 0;
  bool failing = false;
  bool frozen = false;
};

}  // namespace quillmart
