#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillmart {

using Cell = std::variant<int, float, std::string>;

/// An integer if the text reads as one, else a float, else the text. The same in every locale.
Cell ParseCell(std::string text);

/// One line of a table. The conversions throw a `TableError` for a missing or unsuitable cell.
struct CsvRow {
  /// A float is rounded to the nearest integer, a half to the even one.
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  /// A cell that reads as a number comes back in its shortest form: 007 as 7.
  std::string Text(std::string_view column) const;
  /// Integers joined by underscores.
  std::vector<int> Ids(std::string_view column) const;

  const Cell& At(std::string_view column) const;
  [[noreturn]] void Fail(std::string_view column, const std::string& problem) const;

  std::string table;
  int line = 0;
  std::map<std::string, Cell, std::less<>> cells;
};

}  // namespace quillmart
