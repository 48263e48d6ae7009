#pragma once

#include <filesystem>

namespace quillmart {

/// A claim on a file that one holder has at a time. It ends with the holder, however the process ends.
class FileLock {
 public:
  /// Creates the file and its folder if need be; throws when it cannot.
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  ~FileLock();

  /// False when someone else had the claim first.
  bool IsHeld() const { return held; }

 private:
  int descriptor;
  bool held;
};

}  // namespace quillmart
