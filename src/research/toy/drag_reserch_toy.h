#pragma once

#include "engine/scene/input.h"
#include "engine/scene/trigger.h"

namespace quillmart {

class ResearchSlot;
class StoreResearchToy;

/// Lets the finger carry a toy, and tells a drag from the plain tap that opens the toy's menu.
class DragReserchToy : public Touchable {
 public:
  DragReserchToy(Node& node, StoreResearchToy& toy, const bool& userInputAvailFlag);

  /// From `DragStop` to `DragOn` the toy is on its way somewhere: it cannot be picked up or dropped on.
  void DragStop();
  void DragOn() { interactable = true; }
  bool IsBusy() const { return !interactable; }

  bool IsHeld() const { return isDrag; }
  /// Whether the finger has gone far enough since the press for it to be a drag.
  bool IsDragFlag() const { return dragFlag; }
  void ToyTown(bool value) { toyTownFlag = value; }
  bool GetToyTownFlag() const { return toyTownFlag; }

  /// Opens the toy's menu; closes it if it is open or the toy is being dragged.
  void MenuCheck() { ShowMenu(!IsDraggedOrOpen()); }
  /// The other way round.
  void Menu() { ShowMenu(IsDraggedOrOpen()); }
  /// Brings the toy to the finger, even one that has not pressed it.
  void OnMouseDsdf(const quillmart::Touch& touch);

  ResearchSlot* currentSlot = nullptr;  ///< Its own, also while it is carried; none in the town.
  ResearchSlot* targetSlot = nullptr;   ///< The last one that the finger was over.
  bool showcaseBoxFlag = false;         ///< The finger is over the keep slot.

  Signal<> pickedUp;
  Signal<Vec2> carried;  ///< To that point of the canvas, once it is a drag.
  Signal<> dropped;      ///< The toy is still in the front layer: the listener gives it a place.

 private:
  void Touch(const quillmart::Touch& touch);
  void MouseUp();
  void TouchReservation();
  bool IsDraggedOrOpen() const;
  void ShowMenu(bool open);

  StoreResearchToy& toy;
  const bool& userInputAvailFlag;
  Trigger& touchArea;
  bool isDrag = false;
  bool dragFlag = false;
  bool menuSubFlag = false;  // this press closed the menu, and so does not open it
  bool toyTownFlag = false;
  Job menuCheck;
};

}  // namespace quillmart
