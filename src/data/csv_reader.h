#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_row.h"

/// Reads comma-separated tables: a header line, then a row on each line whose first cell is filled.
/// A cell in double quotes may hold commas. There are no escapes, and backslashes are dropped.
namespace quillmart::CSVReader {

/// Reads `<folder>/<table>.csv`; throws a `TableError` when it cannot.
std::vector<CsvRow> Read(const std::filesystem::path& folder, const std::string& table);

std::vector<CsvRow> Parse(std::string_view text, const std::string& table);

}  // namespace quillmart::CSVReader
