#pragma once

#include "engine/scene/node.h"

namespace quillmart {

/// An older step counter. Screens still report to it, but it gates nothing.
class TutorialManager : public Component {
 public:
  using Component::Component;

  void Pass(int passed) { stepNum += passed == stepNum ? 1 : 0; }
  int GetStepNum() const { return stepNum; }

 private:
  int stepNum = 1;
};

}  // namespace quillmart
