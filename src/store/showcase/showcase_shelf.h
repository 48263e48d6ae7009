#pragma once

#include "engine/widgets/scroll_view.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// The row of compartments under the floors. Five show at a time; a drag, the wheel or the arrows at its
/// ends bring the others.
class ShowcaseShelf : public Component {
 public:
  ShowcaseShelf(Node& node, Ui& ui);

  /// An empty node at the end of the row, for a stack.
  Node& AddCompartment(std::string name);
  /// Scrolls as little as it takes to show all of it.
  void Reveal(const Node& compartment);
  /// Pushes the row, past its ends if need be, until the compartment stands at that x of the canvas.
  void SlideUnder(const Node& compartment, float worldX, Seconds length);
  void SlideBack();

 private:
  void Arrange();
  void ScrollTo(float offset);
  void RefreshArrows();

  ScrollView& window;
  Node& moverObj;
  Node& row;
  Node& beyondLeft;
  Node& beyondRight;
  Button& leftArrow;
  Button& rightArrow;
  int used = 0;
  Job scrolling;
};

}  // namespace quillmart
