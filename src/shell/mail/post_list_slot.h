#pragma once

#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

/// The look of one mail.
struct PostListSlot : Component {
  /// `entry` is a row of the record's `postList`.
  PostListSlot(Node& node, Ui& ui, const std::vector<int>& entry);

  Button& takeButton;
};

}  // namespace quillmart
