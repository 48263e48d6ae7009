/*
 * Sends log lines through one spdlog logger to a list of sinks. The console sink is made with the
 * logger and stays at the front; the log file and any recorders are appended behind it, and each
 * sink can filter by its own level.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace quillmart::Log {
namespace {

constexpr size_t kLargestFile = 1 << 20;

spdlog::level::level_enum Convert(Level level) {
  // Indexed by the value of Level, so the order here must match that enum.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels[size_t(level)];
}

// Built on first use. The logger passes debug lines on although the console starts at warnings, so
// that files and recorders can receive them. The sinks take no locks, so logging must stay on one
// thread.
spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("quillmart", std::make_shared<spdlog::sinks::stderr_sink_st>());
    made.sinks().front()->set_level(spdlog::level::warn);
    made.set_level(spdlog::level::debug);
    made.flush_on(spdlog::level::info);
    return made;
  }();
  return logger;
}

}  // namespace

void Write(Level level, std::string_view line) { Logger().log(Convert(level), line); }

void WriteToConsole(Level least) { Logger().sinks().front()->set_level(Convert(least)); }

// A file that cannot be opened costs a warning to the sinks already there, and the game goes on.
void WriteToFile(const std::filesystem::path& file) try {
  Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, 1));
} catch (const spdlog::spdlog_ex& error) {
  Warning("There will be no log file: {}", error.what());
}

class Recorder::Sink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  std::vector<std::string> lines;

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    // Copies the text, because the payload is just a view for the length of this call.
    lines.emplace_back(message.payload.begin(), message.payload.end());
  }
  void flush_() override {}
};

Recorder::Recorder(Level least) : sink(std::make_shared<Sink>()) {
  sink->set_level(Convert(least));
  Logger().sinks().push_back(sink);
}

// Takes out this recorder's sink by pointer, leaving the others in place.
Recorder::~Recorder() { std::erase(Logger().sinks(), sink); }

std::vector<std::string> Recorder::Take() { return std::exchange(sink->lines, {}); }

}  // namespace quillmart::Log
