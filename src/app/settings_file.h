#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace quillmart {

/// Throws one line that names whatever is wrong with the file.
Settings ReadSettings(const std::filesystem::path& file);

}  // namespace quillmart
