#pragma once

#include "shell/main_scene/main_menus.h"
#include "shell/main_scene/progress_link.h"

namespace quillmart {

/// Moves between the street, the shop and the workshop with the two arrows at the screen's edges.
class ScreenSwipeController : public Component {
 public:
  enum class State { Left, Middle, Right };

  ScreenSwipeController(Node& node, Ui& ui, Node& guideObject, MainMenus& menus,
                        const ProgressLink& progress);

  State GetState() const { return state; }

  void TouchLeftButton();
  /// The view follows half a second later.
  void TouchRightButton();
  void ChangeScreen(int index);
  void SetMid() { ChangeScreen(int(State::Middle)); }
  void SetToggleLocation();

  /// Slides the arrows and the menus to where the state has them.
  void SetScreenMoveButton();
  void RemoveScreenMoveButton();

  /// Brings the state's screen into view at once.
  void Fade();
  /// The same behind a cover that fades in and out.
  Routine FadeFlow();
  /// Lifts the world by as much as the finger has risen since it was pressed.
  void DragVertically(const Touch& touch);

  Signal<State> viewMoved;
  FaceButton& leftButton;
  FaceButton& rightButton;

 private:
  void Start() override;
  void MoveArrows(bool leftShown, bool rightShown);

  Ui& ui;
  Node& guideObject;
  MainMenus& menus;
  const ProgressLink& progress;
  Node& cg;
  State state = State::Left;
};

}  // namespace quillmart
