/*
 * Keeps one entry of a strip selected. TapButtonListView just switches backgrounds, while
 * ToggleManager follows each toggle's changed signal and reports the new index.
 */
#include "shell/ui/tabs.h"

namespace quillmart {

void TapButtonListView::Add(TapButton button) {
  buttonList.empty() ? button.TouchItem() : button.DeSelect();
  buttonList.push_back(button);
}

void TapButtonListView::TouchItem(int index) {
  // Deselecting comes first, so touching the selected tab again leaves it shown.
  buttonList.at(selectedItemIndex).DeSelect();
  buttonList.at(index).TouchItem();
  selectedItemIndex = index;
}

void ToggleManager::Add(quillmart::Toggle& toggle) {
  const int index = int(toggleList.size());
  toggleList.push_back(&toggle);
  group.Add(toggle);
  // Set before `changed` is connected, so adding a toggle does not run the action.
  toggle.SetOn(index == currentIndex);
  toggle.interactable = index != currentIndex;
  toggle.changed.Connect(*this, [this, index](bool on) {
    if (on) Toggle(index);
  });
}

void ToggleManager::Toggle(int toggleIndex) {
  toggleList[currentIndex]->interactable = true;
  toggleList[toggleIndex]->interactable = false;
  currentIndex = toggleIndex;
  if (!togleAction) return;
  togleAction(toggleIndex);
  ui.effects.PlaySound(EffectType::ChangePage);
}

}  // namespace quillmart
