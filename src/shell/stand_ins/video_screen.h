#pragma once

#include "platform/local/local_video_player.h"
#include "shell/ui/ui.h"

namespace quillmart {

/// The placeholder video: a toy parade on a television, with a countdown and the button "close".
/// It covers the whole game, and destroys its node when the video ends.
class VideoScreen : public Component {
 public:
  VideoScreen(Node& node, Ui& ui, LocalVideoPlayer& videoPlayer, LocalVideoPlayer::Terms terms);
};

}  // namespace quillmart
