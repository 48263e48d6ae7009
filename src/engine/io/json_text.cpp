#include "engine/io/json_text.h"

#include <nlohmann/json.hpp>

namespace quillmart {

bool IsShallowJson(std::string_view text) try {
  constexpr int kDeepest = 32;
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kDeepest) throw std::length_error("nested too deeply");
    return true;
  };
  // The parser takes a zero byte for the end of the text.
  return text.find('\0') == text.npos && !nlohmann::json::parse(text, limitDepth).is_discarded();
} catch (const std::exception&) {
  return false;
}

}  // namespace quillmart
