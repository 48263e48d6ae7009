/*
 * Keeps integers and texts in a map that is filled once from a JSON file and written back whole
 * after each change. Getters look at the map alone, so edits made to the file while the program
 * runs go unseen, and the next setter overwrites them.
 */
#include "engine/io/preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace quillmart {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
  const auto stored = nlohmann::json::parse(std::ifstream(file), nullptr, false);
  if (!stored.is_object()) return;
  for (const auto& [key, value] : stored.items()) {
    // Other kinds of value, such as true or 1.5, are not taken over, so the next write drops them
    // from the file.
    if (value.is_number_integer()) values[key] = value.get<int>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
}

template <class T>
T Preferences::Get(std::string_view key) const {
  const auto found = values.find(key);
  // get_if gives null for the other type, so GetInt on a stored text answers 0.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : T{};
}

int Preferences::GetInt(std::string_view key) const { return Get<int>(key); }

std::string Preferences::GetString(std::string_view key) const { return Get<std::string>(key); }

void Preferences::SetInt(const std::string& key, int value) {
  values[key] = value;
  Write();
}

void Preferences::SetString(const std::string& key, std::string value) {
  values[key] = std::move(value);
  Write();
}

void Preferences::Write() const try {
  auto stored = nlohmann::json::object();
  for (const auto& entry : values)
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  ReplaceFile(file, stored.dump(2));
} catch (const std::exception& error) {
  Log::Warning("The preferences were not saved: {}", error.what());
}

}  // namespace quillmart
