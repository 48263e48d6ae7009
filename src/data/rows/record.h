#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmart {

struct CsvRow;

/// The base of every table record. A field names its column where it is declared,
/// `int price = Int("Price");`, and is 0 or empty in a record that is not read from a table.
/// A field that ends in `Unit` is the power of 1000 of the amount beside it.
class Record {
 public:
  template <class Row>
  static Row From(const CsvRow& source) {
    Record reading;
    reading.source = &source;
    Row row{reading};
    static_cast<Record&>(row).source = nullptr;
    return row;
  }

 protected:
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  std::string Text(std::string_view column) const;
  std::vector<int> Ids(std::string_view column) const;

 private:
  const CsvRow* source = nullptr;
};

}  // namespace quillmart
