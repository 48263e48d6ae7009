#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"

namespace quillmart {

/// A scrolling grid of slots of one size, with a thin bar that shows how far it has been scrolled.
class SlotList : public ScrollView {
 public:
  /// Adds an empty slot of the cell's size at the end, for the caller to fill.
  Node& AddSlot(std::string name);
  /// Destroys every slot, and scrolls back to the start.
  void RemoveSlot();
  /// Closes the gaps after slots were destroyed or hidden.
  void Arrange();

 protected:
  SlotList(Node& node, Grid grid);

 private:
  void PlaceBar();

  Grid grid;
  Node& bar;
};

/// A list that grows downwards.
struct ScrollView_V : SlotList {
  ScrollView_V(Node& node, Vec2 cell, Vec2 spacing = {16, 16}, int columns = 1)
      : SlotList(node, {cell, spacing, columns, false}) {}
};

/// A list that grows to the right.
struct ScrollView_H : SlotList {
  ScrollView_H(Node& node, Vec2 cell, Vec2 spacing = {16, 16}, int rows = 1)
      : SlotList(node, {cell, spacing, rows, true}) {}
};

}  // namespace quillmart
