#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace quillmart {

/// The finger, in canvas units.
struct Touch {
  Vec2 point{0, 0};
  Vec2 start{0, 0};  ///< Where it was pressed.
};

/// Makes a node's rectangle take touches. Without handlers it just shields what lies behind.
class Touchable : public Component {
 public:
  explicit Touchable(Node& node) : Component(node) { node.touchable = this; }

  bool IsEnabled() const;
  /// Whether a touch here does something now.
  bool Responds() const;

  Signal<const Touch&> pressed;
  Signal<const Touch&> dragged;   ///< Every move while it is held.
  Signal<const Touch&> released;  ///< Ends every press, wherever the finger is and whatever became of it.
  Signal<> tapped;                ///< After `released`, when the finger let go over the node.
  Signal<> entered;               ///< The held finger came back over the node.
  Signal<> exited;
  Signal<float> scrolled;  ///< The mouse wheel, in notches upwards.

  bool interactable = true;
  /// Takes over a press on anything inside the node once the finger travels, as a list does.
  bool takesOverDrags = false;
  /// A smaller node still takes touches this far out, where no other button lies.
  Vec2 leastSize{0, 0};
};

/// Queues what the player does, and hands it to the nodes at the start of the next frame.
class Input {
 public:
  explicit Input(Node& root) : root(root) {}

  void Press(Vec2 point) {
    queue.push_back([=, this] { OnPress(point); });
  }
  void Move(Vec2 point) {
    queue.push_back([=, this] { OnMove(point); });
  }
  void Release(Vec2 point) {
    queue.push_back([=, this] { OnRelease(point); });
  }
  void Scroll(Vec2 point, float notches) {
    queue.push_back([=, this] { OnScroll(point, notches); });
  }
  /// Keys go by their printed names: "F5", "Return", "Backspace", "Escape".
  void PressKey(std::string name) {
    queue.push_back([=, this] { keyPressed.Emit(name); });
  }
  void Type(std::string text) {
    queue.push_back([=, this] { textTyped.Emit(text); });
  }
  /// The syllable that an input method is still putting together.
  void Compose(std::string text) {
    queue.push_back([=, this] { textComposed.Emit(text); });
  }

  void Dispatch();

  /// What a press at that point would land on.
  Touchable* HitTest(Vec2 point) const;
  const Touch& CurrentTouch() const { return touch; }

  Signal<const std::string&> keyPressed;
  Signal<const std::string&> textTyped;
  Signal<const std::string&> textComposed;
  /// The text entry that has the keyboard.
  Handle<Node> keyboardFocus;

 private:
  void OnPress(Vec2 point);
  void OnMove(Vec2 point);
  void OnRelease(Vec2 point);
  void OnScroll(Vec2 point, float notches);
  void HandOverDrag();

  Node& root;
  std::vector<Action> queue;
  Touch touch;
  Handle<Touchable> landedOn;  // also what is disabled: a list can be dragged by a disabled button
  Handle<Touchable> held;
  bool overHeld = false;
};

}  // namespace quillmart
