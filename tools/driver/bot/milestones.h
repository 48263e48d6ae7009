#pragma once

#include <set>

#include "driver/bot/outlook.h"

namespace quillmart {

/// When each new thing was first seen to have been reached. docs/driver.md lists the names.
class Milestones {
 public:
  struct Entry {
    std::string name;
    double minute;
  };

  void Note(const Outlook& outlook, Seconds now);
  std::optional<double> MinuteOf(const std::string& name) const;
  /// The earliest first.
  const std::vector<Entry>& All() const { return entries; }

 private:
  std::vector<Entry> entries;
  std::set<std::pair<std::string_view, int>> known;
};

}  // namespace quillmart
