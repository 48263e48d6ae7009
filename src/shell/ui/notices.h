#pragma once

#include <string>
#include <vector>

#include "data/dt_handler.h"
#include "engine/scene/node.h"

namespace quillmart {

/// Toasts that tell the player why something was refused. Each lasts two seconds and takes no touch.
class Notices : public Component {
 public:
  Notices(Node& node, const DTHandler& dt) : Component(node), dt(dt) {}

  void ShowNoticePopup(NoticeId id, const std::vector<std::string>& arguments = {});
  void ShowText(std::string text);

 private:
  const DTHandler& dt;
};

}  // namespace quillmart
