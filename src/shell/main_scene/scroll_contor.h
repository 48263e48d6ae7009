#pragma once

#include <array>

#include "shell/ui/widgets.h"

namespace quillmart {

/// The shop screen's window on the five floors, with its awning and the rail that carries its arrows.
class ScrollContor : public Component {
 public:
  static constexpr int kFloors = 5;
  static constexpr Vec2 kFloorSize{1440, 650};

  /// `node` is as large as the canvas.
  ScrollContor(Node& node, Ui& ui);

  /// The place of a floor, from 0 at the bottom, for its owner to fill.
  Node& Floor(int floorNum) const { return *floorPlaces.at(floorNum); }
  /// The floor that is in the window, or on its way there.
  int ShownFloor() const { return shownFloor; }

  // All three are ignored while a scroll runs.
  void ShowUpView();
  void ShowDownView();
  /// The arrows go on from their own last view, not from this floor.
  void ShowFloor(int floorNum);

  Signal<int> floorShown;
  Node& contentObj;

 private:
  void ScrollTo(float y, int floorNum);

  Node& floors;
  std::array<Node*, kFloors> floorPlaces{};
  FaceButton* upButton = nullptr;
  FaceButton* downButton = nullptr;
  int currentListView = 0;
  int shownFloor = 0;
  bool animationFlag = false;
};

}  // namespace quillmart
