/*
 * Keeps which of three neighbouring screens is current and brings it into view by moving the world
 * root. Arrows, toggles and callers change the state first; SetScreenMoveButton then sets arrows
 * and menus from it, and Fade places the root, moves the toggle and emits viewMoved. Both work
 * from the state alone, so they can run at different times, as they do after the right arrow.
 */
#include "shell/main_scene/screen_swipe_controller.h"

#include "engine/motion/tween.h"
#include "shell/main_scene/store_layout.h"

namespace quillmart {
namespace {

// In the order of State: Left is the street, Middle the shop, Right the workshop.
constexpr std::array kScreenPositions{mainPosition, storePosition, workshopPosition};
// Far enough to leave the canvas: the left arrow's holder is at 62, so the arrow ends at 62 - 232
// = -170, further out than its width of 108.
constexpr float kArrowHiddenX = 232;
constexpr float kHighestDrag = 3088;

/// The arrow's place is at x 0 of its holder.
FaceButton& AddArrow(Ui& ui, Node& parent, const char* name, const char* icon, float x) {
  Node& holder = parent.AddChild("arrow_place", FromTopLeft({x, 1750}));
  return AddButton(ui, holder, name, {0, 0}, {108, 180}, {.tone = theme::kSky, .icon = icon});
}

}  // namespace

ScreenSwipeController::ScreenSwipeController(Node& node, Ui& ui, Node& guideObject, MainMenus& menus,
                                             const ProgressLink& progress)
    : Component(node),
      leftButton(AddArrow(ui, node, "left_arrow", "icons/arrow_left", 62)),
      rightButton(AddArrow(ui, node, "right_arrow", "icons/arrow_right", 1378)),
      ui(ui),
      guideObject(guideObject),
      menus(menus),
      progress(progress),
      cg(AddBox(node, "cover", {0, 0}, kCanvasSize, {theme::kCream.base}).node.Add<Touchable>().node) {
  cg.alpha = 0;
  cg.SetActive(false);
  leftButton.node.position.x = -kArrowHiddenX;
  leftButton.tapped.Connect(*this, [this] { TouchLeftButton(); });
  rightButton.tapped.Connect(*this, [this] { TouchRightButton(); });
  menus.view.screenToggles.SetTogleAction([this](int index) {
    // Fade moves the toggle to a state that is already set, so should that call this action again,
    // the index matches and no second change starts.
    if (index != int(state)) ChangeScreen(index);
  });
}

void ScreenSwipeController::Start() {
  SetScreenMoveButton();
  Fade();
}

void ScreenSwipeController::TouchLeftButton() {
  if (state != State::Left) state = State(int(state) - 1);
  SetScreenMoveButton();
  ui.effects.PlaySound(EffectType::ChangePage);
  progress.TutorialIndex(11);
  progress.ShowTutorialDialLogueId(19, 12);
  Fade();
}

void ScreenSwipeController::TouchRightButton() {
  if (state != State::Right) state = State(int(state) + 1);
  // Fade reads the state when it fires: after two quick taps on the street, both calls show the
  // workshop.
  After(0.5s, [this] { Fade(); });
  progress.TutorialIndex(0);
  progress.ShowTutorialDialLogueId(4, 1);
  SetScreenMoveButton();
  ui.effects.PlaySound(EffectType::ChangePage);
}

void ScreenSwipeController::ChangeScreen(int index) {
  state = State(std::clamp(index, int(State::Left), int(State::Right)));
  Fade();
  SetScreenMoveButton();
}

void ScreenSwipeController::SetToggleLocation() { menus.view.screenToggles.ChangeToggle(int(state)); }

void ScreenSwipeController::SetScreenMoveButton() {
  menus.MainLeftMenu(state != State::Middle);
  if (state == State::Left) menus.MainTopMenu(true);
  MoveArrows(state != State::Left, state != State::Right);
}

void ScreenSwipeController::RemoveScreenMoveButton() { MoveArrows(false, false); }

void ScreenSwipeController::MoveArrows(bool leftShown, bool rightShown) {
  tween::MoveX(leftButton.node, leftShown ? 0 : -kArrowHiddenX, 0.5s).Eased(Ease::OutQuad);
  tween::MoveX(rightButton.node, rightShown ? 0 : kArrowHiddenX, 0.5s).Eased(Ease::OutQuad);
}

void ScreenSwipeController::Fade() {
  guideObject.position = kScreenPositions[size_t(state)];
  if (state != State::Middle) progress.Pass(2);
  SetToggleLocation();
  viewMoved.Emit(state);
}

Routine ScreenSwipeController::FadeFlow() {
  constexpr Seconds kFade = 0.1s;
  cg.SetActive(true);
  // The screen changes only once the cover is opaque; a cover that already is needs no wait.
  if (cg.alpha < 1) {
    tween::Fade(cg, 1, kFade);
    co_await Wait(kFade);
  }
  Fade();
  co_await Wait(0.2s);
  tween::Fade(cg, 0, kFade).Then([this] { cg.SetActive(false); });
}

void ScreenSwipeController::DragVertically(const Touch& touch) {
  // Measured from height 0, where the three screens stand, not from the current height: a finger
  // 500 above its start puts the root at 500, one below its start at 0.
  guideObject.position.y = std::clamp(touch.point.y - touch.start.y, 0.f, kHighestDrag);
}

}  // namespace quillmart
