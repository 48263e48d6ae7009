#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillmart {

/// The records of one table, by key and in the order of the file. Once it is loaded nothing changes,
/// so pointers to its records stay good for the whole run.
template <class Row, class Key = int>
class Table {
 public:
  explicit Table(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }

  bool Contains(const Key& key) const { return places.contains(key); }
  const Row* Find(const Key& key) const { return Contains(key) ? &rows[places.at(key)] : nullptr; }
  /// Throws when there is no such key.
  const Row& At(const Key& key) const {
    if (const Row* row = Find(key)) return *row;
    throw std::out_of_range(fmt::format("{} has no row {}", name, key));
  }
  /// The first record that matches, if any.
  template <class Match>
  const Row* FindIf(Match match) const {
    const auto found = std::ranges::find_if(rows, match);
    return found == rows.end() ? nullptr : &*found;
  }

  /// A record with a known key replaces the earlier one in its place.
  void Put(const Key& key, Row row) {
    const auto [place, isNew] = places.try_emplace(key, rows.size());
    if (isNew)
      rows.push_back(std::move(row));
    else
      rows[place->second] = std::move(row);
  }

 private:
  std::string name;
  std::vector<Row> rows;
  std::unordered_map<Key, size_t> places;
};

}  // namespace quillmart
