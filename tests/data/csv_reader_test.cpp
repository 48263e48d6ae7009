/*
 * Pins down how table text becomes rows and typed cells. The first tests parse small texts and
 * look at which rows, cells and line numbers come out; the later ones read single cells through
 * the conversions a table's columns ask for. Text that does not fit its column must end in a
 * TableError, not in a made-up value.
 */
#include "data/csv_reader.h"

#include <gmock/gmock.h>

#include "data/table_error.h"

namespace quillmart {
namespace {

using testing::ElementsAre;

// A row too short to reach the column shows as "(absent)", which keeps it apart from an empty
// cell.
std::vector<std::string> Column(std::string_view text, std::string_view column) {
  std::vector<std::string> cells;
  for (const CsvRow& row : CSVReader::Parse(text, "T"))
    cells.push_back(row.cells.contains(column) ? row.Text(column) : "(absent)");
  return cells;
}

CsvRow RowWith(const std::string& cell) { return CSVReader::Parse("Id,X\n1," + cell, "T").at(0); }

TEST(CsvReader, SplitsLinesAndCells) {
  // Rows with a bare empty first cell are dropped, while a quoted empty one keeps its row. Of two
  // columns with the same name the last wins, and a space in a header belongs to the name.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"A,B", {}},
      {"A,B\n1,x\n", {"x"}},
      {"A,B\n,\n,skipped\n\n2,y", {"y"}},
      {"A,B\n\"\",kept", {"kept"}},
      {"A,B,C\n1,\"one, two\",3", {"one, two"}},
      {"A,B\n1,\"say \"\"hi\"\" now\"", {"say \"\"hi\"\" now"}},
      {"A,B\n1,a\\nb", {"anb"}},
      {"A,B\n1\n2,x,surplus", {"(absent)", "x"}},
      {"A,B,B\n1,first,last", {"last"}},
      {"A, B\n1,x", {"(absent)"}},
      {"A,B\n1,0012\n2,1.50", {"12", "1.5"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Column(text, "B"), expected) << text;
}

TEST(CsvReader, CountsEachKindOfLineBreakOnce) {
  std::vector<int> lines;
  for (const CsvRow& row : CSVReader::Parse("A\r\na\n\rb\nc\rd\n\ne", "T")) lines.push_back(row.line);
  EXPECT_THAT(lines, ElementsAre(2, 3, 4, 5, 7));
}

TEST(CsvReader, ACellIsAnIntegerElseAFloatElseText) {
  const std::pair<const char*, Cell> cases[] = {
      {"12", 12},    {" 7 ", 7},    {"+3", 3},       {"-2147483648", INT_MIN}, {"2147483648", 2147483648.f},
      {"1.5", 1.5f}, {"-.5", -.5f}, {"1e3", 1000.f}, {"1,200.5", 1200.5f}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseCell(text), expected) << text;
  for (const std::string text : {"", " ", "word", "nan", "-inf", "+-1", "1_2", "3, 2, 1", "1e99", "5 min"})
    EXPECT_EQ(ParseCell(text), Cell(text)) << text;
}

TEST(CsvRow, ConvertsCellsToTheColumnsType) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Below, 16777217 is one more than
  // 2 to the 24th, which a float cannot hold, so whole numbers must not pass through one.
  EXPECT_EQ(RowWith("2.5").Int("X"), 2);
  EXPECT_EQ(RowWith("3.5").Int("X"), 4);
  EXPECT_EQ(RowWith("16777217").Int("X"), 16777217);
  EXPECT_EQ(RowWith("3").Float("X"), 3.f);
  EXPECT_THAT(RowWith("1_2_30").Ids("X"), ElementsAre(1, 2, 30));
  EXPECT_THAT(RowWith("7").Ids("X"), ElementsAre(7));
}

TEST(CsvRow, RefusesCellsThatDoNotFit) {
  for (const char* cell : {"", "many", "2147483648", "-2147483649"})
    EXPECT_THROW(RowWith(cell).Int("X"), TableError) << cell;
  for (const char* cell : {"", "1__2", "1_", "1_b"}) EXPECT_THROW(RowWith(cell).Ids("X"), TableError) << cell;
  EXPECT_THROW(RowWith("").Float("X"), TableError);
}

}  // namespace
}  // namespace quillmart
