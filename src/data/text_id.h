#pragma once

namespace quillmart {

/// A row of MText.csv named in code. Write the number in its braces, where the content test finds it.
struct TextId {
  int value;
};

}  // namespace quillmart
