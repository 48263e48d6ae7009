#pragma once

#include <string_view>

namespace quillmart {

/// Whether the text is JSON that nests no deeper than anything we exchange. Ask before parsing what came
/// from outside: copying or printing a very deep value overflows the stack.
bool IsShallowJson(std::string_view text);

}  // namespace quillmart
