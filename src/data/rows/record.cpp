/*
 * Fetches a field's column from the CSV row being read, or gives 0 or empty without one.
 */
#include "data/rows/record.h"

#include "data/csv_row.h"

namespace quillmart {

// `From` clears `source` once the row is built, so later calls give 0.
int Record::Int(std::string_view column) const { return source ? source->Int(column) : 0; }

float Record::Float(std::string_view column) const { return source ? source->Float(column) : 0; }

std::string Record::Text(std::string_view column) const { return source ? source->Text(column) : ""; }

std::vector<int> Record::Ids(std::string_view column) const {
  return source ? source->Ids(column) : std::vector<int>();
}

}  // namespace quillmart
