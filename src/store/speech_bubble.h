#pragma once

#include "engine/motion/tween.h"

namespace quillmart {

/// Draws a speech bubble that fills the node, with its tail at the lower right or left. It starts shrunk
/// to nothing.
void DrawSpeechBubble(Node& node, bool tailOnRight = true);
Tween OpenSpeechBubble(Node& node);
/// Leaves a moment to read it first.
Tween CloseSpeechBubble(Node& node);

}  // namespace quillmart
