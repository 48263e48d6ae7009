/*
 * Splits a table's text into lines and cells, then turns each cell into a number or a text under
 * the name of its column. The pieces are views into the text that was read, which must therefore
 * outlive them; the finished rows own copies.
 */
#include "data/csv_reader.h"

#include <algorithm>

#include "data/table_error.h"
#include "engine/core/files.h"

namespace quillmart::CSVReader {
namespace {

/// CR LF and LF CR count as one break each.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
  // Added even when empty, so there is at least one line and Parse can take the header from
  // lines[0].
  lines.push_back(text);
  return lines;
}

/// A comma splits where the rest of the line holds an even number of quotes.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // In 7,"a,b",c two quotes lie ahead of the first comma, one ahead of the second and none ahead
  // of the third, so only the second stays inside its cell.
  auto quotesAhead = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::string Unquote(std::string_view cell) {
  while (cell.starts_with('"')) cell.remove_prefix(1);
  while (cell.ends_with('"')) cell.remove_suffix(1);
  std::string text(cell);
  std::erase(text, '\\');
  return text;
}

}  // namespace

std::vector<CsvRow> Read(const std::filesystem::path& folder, const std::string& table) {
  std::string text;
  try {
    text = ReadFile(folder / (table + ".csv"));
  } catch (const std::runtime_error& error) {
    throw TableError(table, 0, "", error.what());
  }
  return Parse(text, table);
}

std::vector<CsvRow> Parse(std::string_view text, const std::string& table) {
  const auto lines = SplitLines(text);
  const auto header = SplitCells(lines[0]);
  std::vector<CsvRow> rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    const auto cells = SplitCells(lines[line]);
    if (cells[0].empty()) continue;
    CsvRow& row = rows.emplace_back(CsvRow{.table = table, .line = int(line + 1)});
    // A short row leaves its last columns out, which CsvRow::At reports as missing; cells beyond
    // the header are ignored.
    for (size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
      row.cells[std::string(header[i])] = ParseCell(Unquote(cells[i]));
  }
  return rows;
}

}  // namespace quillmart::CSVReader
