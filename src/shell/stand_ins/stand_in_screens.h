#pragma once

#include "engine/scene/node.h"
#include "shell/ui/ui.h"

namespace quillmart {

struct StandIns;

/// Shows what the outside services would show themselves: the video, the banner, and their questions.
/// Each says that it is only a stand-in. Belongs on a node that is drawn over every scene.
class StandInScreens : public Component {
 public:
  StandInScreens(Node& node, Ui& ui, StandIns& standIns);

 private:
  Node& AddOnTop(std::string name);
};

}  // namespace quillmart
