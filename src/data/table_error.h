#pragma once

#include <stdexcept>
#include <string>

namespace quillmart {

/// Why a table could not be loaded. `what()` names the table, line and column too.
class TableError : public std::runtime_error {
 public:
  TableError(std::string table, int line, std::string column, const std::string& problem);

  std::string table;
  int line;            ///< Counted from 1; 0 when the whole file is at fault.
  std::string column;  ///< Empty when the whole file is at fault.
};

}  // namespace quillmart
