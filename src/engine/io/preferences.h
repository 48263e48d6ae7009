#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quillmart {

/// A few settings of this device, kept in a small file of their own beside the save.
class Preferences {
 public:
  /// A missing or damaged file counts as empty.
  explicit Preferences(std::filesystem::path file);

  /// 0 or the empty text when the key is absent.
  int GetInt(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, std::string value);

 private:
  template <class T>
  T Get(std::string_view key) const;
  void Write() const;

  std::filesystem::path file;
  std::map<std::string, std::variant<int, std::string>, std::less<>> values;
};

}  // namespace quillmart
