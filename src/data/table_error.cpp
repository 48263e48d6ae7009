/*
 * Builds the message of a table error, without line and column when the line is 0.
 */
#include "data/table_error.h"

#include <fmt/format.h>

namespace quillmart {

// The base is initialised before the members, so the message is formatted before the strings are
// moved from.
TableError::TableError(std::string table, int line, std::string column, const std::string& problem)
    : std::runtime_error(line == 0 ? fmt::format("{}: {}", table, problem)
                                   : fmt::format("{}, line {}, column {}: {}", table, line, column, problem)),
      table(std::move(table)),
      line(line),
      column(std::move(column)) {}

}  // namespace quillmart
