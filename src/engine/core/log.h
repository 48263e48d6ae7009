#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// The process's log. An error means a fault in the game or its assets, and fails any test; trouble
/// that the outside world causes and the game handles is a warning.
namespace quillmart::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sets the least level that reaches standard error; at first it is `Warning`.
void WriteToConsole(Level least);
/// Also writes every line to a file that is rotated before it grows large.
void WriteToFile(const std::filesystem::path& file);

/// Collects the lines of a level and above for as long as it lives.
class Recorder {
 public:
  explicit Recorder(Level least = Level::Debug);
  Recorder(const Recorder&) = delete;
  ~Recorder();

  std::vector<std::string> Take();

 private:
  class Sink;
  std::shared_ptr<Sink> sink;
};

struct ErrorRecorder : Recorder {
  ErrorRecorder() : Recorder(Level::Error) {}
};

}  // namespace quillmart::Log
