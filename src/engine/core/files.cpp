/*
 * Reads whole files as raw bytes, and replaces them by way of a draft beside the target.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillmart {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Opening a directory as a stream can succeed, so it is ruled out separately.
  if (!stream || std::filesystem::is_directory(file))
    throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path draft = file.string() + ".new";
  std::FILE* stream = std::fopen(draft.c_str(), "wb");
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  // An empty write would return 0 and look like a failure. The fsync puts the bytes on disk before
  // the rename makes them visible.
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                       std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  // Closing comes first in the test, so the stream is closed even after a failed write.
  if (std::fclose(stream) != 0 || !written) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write " + file.string());
  }
  std::filesystem::rename(draft, file);
}

}  // namespace quillmart
