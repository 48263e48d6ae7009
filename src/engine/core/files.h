#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillmart {

/// The whole file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that a kill leaves the old bytes or the new. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace quillmart
