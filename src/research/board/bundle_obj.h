#pragma once

#include "shell/ui/widgets.h"

namespace quillmart {

/// A fever's gift on the board. A tap opens it.
class BundleObj : public Component {
 public:
  BundleObj(Node& node, Node& front, int positionNum);

  int GetPositionNum() const { return positionNum; }
  /// Falls onto its slot.
  void DropIn();
  /// Shows the tutorial's finger.
  void OnTutorial();

  Signal<> opened;  ///< The bundle has gone by then, and its slot is free for the toy.

 private:
  void TouchBundle();

  Node& front;
  int positionNum;
  Node& picture;
  Handle<Node> tutorialobj;
};

}  // namespace quillmart
