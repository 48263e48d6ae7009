/*
 * Scrolls a clipped window between five shop floors stacked upwards. The arrows and ShowFloor
 * choose a height for the content and hand it to ScrollTo, which also shifts the floors inside the
 * content, so that the chosen floor lands in the same place whatever the height. While a scroll
 * runs, animationFlag turns further requests away. The arrows count in currentListView, while
 * shownFloor follows each scroll.
 */
#include "shell/main_scene/scroll_contor.h"

#include <fmt/format.h>

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr std::array kFloorStops{2604.f, 1940.f, 1291.f, 634.f, 2.f};
constexpr std::array kUpStops{2540.f, 1867.f, 1218.f, 577.f};
constexpr float kFirstStepDown = 460, kStepDown = 650;
constexpr Seconds kScroll = 0.2s;

/// The content's stops are unevenly spaced, so the floors shift inside it by what is missing to frame one.
float FramingShift(float contentY, int floorNum) { return -contentY - floorNum * ScrollContor::kFloorSize.y; }

Node& AddWindow(Node& parent) {
  Node& window = parent.AddChild("floor_window", FromTopLeft({720, 640}), {1440, 780});
  window.clips = true;
  return window;
}

}  // namespace

ScrollContor::ScrollContor(Node& node, Ui& ui)
    : Component(node),
      contentObj(AddWindow(node).AddChild("floor_content", {0, kFloorStops[0]})),
      floors(contentObj.AddChild("floors", {0, FramingShift(kFloorStops[0], 0)})) {
  // The awning covers the top 130 of the window's 780, which leaves 650, one floor's height,
  // centred 65 below the window's middle.
  constexpr float kUnderAwning = -65;
  for (int i = 0; i < kFloors; ++i) {
    floorPlaces[i] = &floors.AddChild(fmt::format("floor_place_{}", i + 1),
                                      {0, kUnderAwning + i * kFloorSize.y}, kFloorSize);
  }
  AddImage(node, "awning", "shop/awning", FromTopLeft({720, 315}), {1440, 130}).node.Add<Touchable>();
  AddBox(node, "floor_rail", FromTopLeft({1382, 641}), {200, 772},
         {theme::kCream.base, 40, theme::kFaintLine, 4});
  const auto addArrow = [&](const char* name, const char* icon, float y) {
    return &AddButton(ui, node, name, FromTopLeft({1362, y}), {136, 100},
                      {.tone = theme::kMint, .icon = icon});
  };
  upButton = addArrow("floor_up", "icons/arrow_up", 316);
  downButton = addArrow("floor_down", "icons/arrow_down", 968);
  upButton->tapped.Connect(*this, [this] { ShowUpView(); });
  downButton->tapped.Connect(*this, [this] { ShowDownView(); });
  downButton->SetInteractable(false);
}

void ScrollContor::ShowUpView() {
  if (animationFlag || currentListView == kFloors - 1) return;
  // Read in its own statement because the call below increments the index: from floor 0 this takes
  // 2540 and goes to floor 1.
  const float y = kUpStops[currentListView];
  ScrollTo(y, ++currentListView);
}

void ScrollContor::ShowDownView() {
  if (animationFlag || currentListView == 0) return;
  // Steps from where the content stands: from 577 at the top, 460 leads to 1037, then 650 to 1687.
  const float step = currentListView == kFloors - 1 ? kFirstStepDown : kStepDown;
  ScrollTo(contentObj.position.y + step, --currentListView);
}

void ScrollContor::ShowFloor(int floorNum) {
  if (!animationFlag && floorNum >= 0 && floorNum < kFloors) ScrollTo(kFloorStops[floorNum], floorNum);
}

void ScrollContor::ScrollTo(float y, int floorNum) {
  animationFlag = true;
  shownFloor = floorNum;
  tween::MoveY(contentObj, y, kScroll).Eased(Ease::InQuad).Then([this] { animationFlag = false; });
  // Floor 1 at height 2540 gets -2540 - 650 = -3190 and, with its own place at 585, ends at -65 in
  // the window. Equal time and easing keep the two movements in step.
  tween::MoveY(floors, FramingShift(y, floorNum), kScroll).Eased(Ease::InQuad);
  upButton->SetInteractable(currentListView < kFloors - 1);
  downButton->SetInteractable(currentListView > 0);
  floorShown.Emit(floorNum);
}

}  // namespace quillmart
