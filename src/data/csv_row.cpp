/*
 * Decides once, when a cell is parsed, whether it is an integer, a float or a text, and converts
 * from that on request. The conversions of CsvRow go through At, and problems leave through Fail,
 * which adds the table, line and column.
 */
#include "data/csv_row.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "data/table_error.h"

namespace quillmart {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Allows white space around the number and either sign, but not words such as "inf" or "nan".
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\v\f";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);

  const std::string_view digits = text.substr(text[0] == '+' || text[0] == '-' ? 1 : 0);
  // Keeps out inf and nan, which std::from_chars would accept as floats.
  if (digits.empty() || !(IsDigit(digits[0]) || digits[0] == '.')) return {};
  // std::from_chars takes a leading minus but no plus.
  if (text[0] == '+') text = digits;

  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so 12abc is no number; nor is one that does not fit the type.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

/// Commas may group the digits before the point.
std::string WithoutGroupSeparators(std::string text) {
  // Without a point or exponent the search gives npos, which is above any i, so the whole text is
  // covered. 1,234.5 becomes 1234.5, but the comma in 1.5,2 stays and makes it a text.
  for (size_t i = 1; i < text.size() && text.find_first_of(".eE") > i;) {
    if (text[i] == ',' && IsDigit(text[i - 1]))
      text.erase(i, 1);
    else
      ++i;
  }
  return text;
}

}  // namespace

Cell ParseCell(std::string text) {
  // Tried before the grouping commas are removed, so 1,234 is stored as a float, as is an integer
  // too large for int.
  if (const auto integer = ParseNumber<int>(text)) return *integer;
  if (const auto real = ParseNumber<float>(WithoutGroupSeparators(text))) return *real;
  return text;
}

int CsvRow::Int(std::string_view column) const {
  const Cell& cell = At(column);
  if (const int* integer = std::get_if<int>(&cell)) return *integer;
  // A double holds the limit of int exactly; as a float, 2147483647 would become 2147483648 and
  // let that number through.
  const double rounded = std::nearbyint(Float(column));
  // The lowest integer is refused here: the numbers just below the range round to it as floats.
  if (std::abs(rounded) > std::numeric_limits<int>::max()) Fail(column, "the number is out of range");
  return int(rounded);
}

float CsvRow::Float(std::string_view column) const {
  const Cell& cell = At(column);
  if (const int* integer = std::get_if<int>(&cell)) return float(*integer);
  if (const float* real = std::get_if<float>(&cell)) return *real;
  Fail(column, fmt::format("\"{}\" is not a number", Text(column)));
}

std::string CsvRow::Text(std::string_view column) const {
  return std::visit([](const auto& value) { return fmt::to_string(value); }, At(column));
}

std::vector<int> CsvRow::Ids(std::string_view column) const {
  const std::string text = Text(column);
  std::vector<int> ids;
  // The <= gives a last, empty piece to an empty text or one that ends in an underscore: 3_ yields
  // 3 and then nothing, which fails. 3_12 gives 3 and 12.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('_', start), text.size());
    const auto id = ParseNumber<int>(std::string_view(text).substr(start, end - start));
    if (!id) Fail(column, fmt::format("\"{}\" is not a list of ids", text));
    ids.push_back(*id);
    start = end + 1;
  }
  return ids;
}

const Cell& CsvRow::At(std::string_view column) const {
  const auto found = cells.find(column);
  if (found == cells.end()) Fail(column, "the cell is missing");
  return found->second;
}

void CsvRow::Fail(std::string_view column, const std::string& problem) const {
  throw TableError(table, line, std::string(column), problem);
}

}  // namespace quillmart
