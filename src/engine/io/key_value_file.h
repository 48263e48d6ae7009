#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace quillmart {

/// Keys with their values, each value a JSON text.
using KeyValues = std::map<std::string, std::string, std::less<>>;

/// The SQLite file under a `KeyValueStore`: one row for each key. An operation happens whole or throws.
class KeyValueFile {
 public:
  /// The file holds something else than a sound store, as against a disk that fails for now.
  struct Unreadable : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Creates a file that is not there. One that is `Unreadable` is left as it was.
  explicit KeyValueFile(const std::filesystem::path& file);
  ~KeyValueFile();

  KeyValues Read();
  void Write(const KeyValues& changes);
  void Replace(const KeyValues& entries);
  void CopyTo(const std::filesystem::path& copy);

  /// Renames a closed file together with its write-ahead log.
  static void Move(const std::filesystem::path& file, const std::filesystem::path& target);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection;
};

}  // namespace quillmart
