#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// Draws a toy in its colours, or as a soft shadow while it has yet to be found.
inline void ShowFound(Image& toy, bool found) {
  toy.tint = found ? theme::kWhite : theme::kSilhouette;
  toy.node.alpha = found ? 1 : 0.3f;
}

}  // namespace quillmart
