#pragma once

#include "shell/ui/lists.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// Lets the finger lift a copy of a cell's toy, which goes again when it is let go: nothing takes a drop.
/// A sideways drag moves the cell's list instead.
class DragToy : public Component {
 public:
  DragToy(Node& node, Touchable& cell, const Image& toy, ScrollView& list, Node& sky);

  /// Whether the last touch became a drag of either kind.
  bool WasDragged() const { return gesture != Gesture::Undecided; }

 private:
  enum class Gesture { Undecided, Scrolling, Carrying };

  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void End(const Touch& touch);

  const Image& toy;
  ScrollView& list;
  Node& sky;
  Gesture gesture = Gesture::Undecided;
  Handle<Node> genObject;
};

/// A toy of the product list, with the number of it that the server's copy of the account holds.
class ProductToySlot : public Component {
 public:
  ProductToySlot(Node& node, Ui& ui, const DtToy& toy, int count, ScrollView& list, Node& sky);

  /// With the toy, and where on the canvas it stands.
  Signal<const DtToy&, Vec2> toyTouched;
};

}  // namespace quillmart
