/*
 * Claims a file with an exclusive `flock` that does not wait: a claim held elsewhere leaves `held`
 * false, and closing the descriptor gives it up.
 */
#include "engine/io/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace quillmart {

FileLock::FileLock(const std::filesystem::path& file) {
  // A bare file name has no parent path; made absolute, it yields the current folder.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
  held = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

FileLock::~FileLock() { close(descriptor); }

}  // namespace quillmart
