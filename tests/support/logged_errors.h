#pragma once

#include <string>
#include <vector>

namespace quillmart {

/// The errors logged since the last call. A test fails if it ends with errors that it has not taken.
std::vector<std::string> TakeLoggedErrors();

}  // namespace quillmart
