#pragma once

#include <functional>
#include <vector>

#include "shell/ui/widgets.h"

namespace quillmart {

/// A tab that shows its background while it is selected.
struct TapButton {
  Node& selectBackgroundImage;

  void TouchItem() const { selectBackgroundImage.SetActive(true); }
  void DeSelect() const { selectBackgroundImage.SetActive(false); }
};

/// A strip of tabs of which one is always selected, at first the first.
class TapButtonListView {
 public:
  void Add(TapButton button);
  void TouchItem(int index);

 private:
  std::vector<TapButton> buttonList;
  int selectedItemIndex = 0;
};

/// A row of toggles that picks one thing; the one that is on takes no taps. The first starts on.
class ToggleManager : public Component {
 public:
  ToggleManager(Node& node, Ui& ui) : Component(node), ui(ui), group(node.Add<ToggleGroup>()) {}

  void Add(quillmart::Toggle& toggle);
  void SetTogleAction(std::function<void(int)> action) { togleAction = std::move(action); }
  /// Turns a toggle on as a tap would.
  void ChangeToggle(int index) { toggleList.at(index)->SetOn(true); }
  int CurrentIndex() const { return currentIndex; }

 private:
  void Toggle(int toggleIndex);

  Ui& ui;
  ToggleGroup& group;
  std::function<void(int)> togleAction;
  std::vector<quillmart::Toggle*> toggleList;
  int currentIndex = 0;
};

}  // namespace quillmart
