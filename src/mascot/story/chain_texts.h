#pragma once

#include <string>
#include <vector>

#include "data/dt_handler.h"

namespace quillmart {

/// The texts of a chain's rows, with a line break for each U+3161.
inline std::vector<std::string> ChainTexts(const DTHandler& dt, const std::vector<DT::DialLogueData>& chain) {
  constexpr std::string_view kBreakMark = "\u3161";
  std::vector<std::string> texts;
  for (const DT::DialLogueData& row : chain) {
    std::string& text = texts.emplace_back(dt.GetMtext(row.MtextId));
    for (size_t at; (at = text.find(kBreakMark)) != text.npos;) text.replace(at, kBreakMark.size(), "\n");
  }
  return texts;
}

}  // namespace quillmart
