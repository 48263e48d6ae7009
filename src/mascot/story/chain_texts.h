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
    const std::string& marked = dt.GetMtext(row.MtextId);
    std::string& text = texts.emplace_back();
    // Built piece by piece: an in-place replace trips a false array-bounds warning in GCC 12.
    size_t from = 0;
    for (size_t at; (at = marked.find(kBreakMark, from)) != marked.npos; from = at + kBreakMark.size())
      text.append(marked, from, at - from).push_back('\n');
    text.append(marked, from);
  }
  return texts;
}

}  // namespace quillmart
