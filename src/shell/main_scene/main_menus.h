#pragma once

#include <vector>

#include "shell/ui/tabs.h"

namespace quillmart {

/// The top bar's entries, in the order in which they slide.
enum class TopMenu { Lv, Oil, Gold, Choco, Setting };

/// The menus that lie over the street, the shop and the workshop. What a button does is up to the scene.
class MainMenus : public Component {
 public:
  struct View {
    Node& moonGenObject;  ///< Shows only on the street. As large as the canvas.
    Node& genPosition;    ///< Where moons appear, inside `moonGenObject`.
    Node& rightMenu;      ///< Shows only on the street. Its children are the right menu's entries.
    Node& contentsMenuObj;
    Node& leftMenu;
    ToggleManager& screenToggles;
    Text& buildingUpgradeText;
    Button &achievements, &mail, &worldMap, &shop;
    Button &myRoom, &costumeBoxes, &collection, &toyTown, &stageGame, &toyDraw;
  };

  MainMenus(Node& node, Ui& ui, std::vector<Node*> topMenuList);

  void MainTopMenu(bool isDisplay);
  void TopMenuSwitch(TopMenu topmenu, bool isDisplay);
  void MainLeftMenu(bool isDisplay);
  void MainRightMenu(bool isDisplay);

  /// Clears away whatever that step of the tutorial does not need.
  void TutorialScreenSetting(int step);
  void OffTutorialScreenSetting();

  /// Holds what belongs to the street alone.
  Node& streetMenus;
  /// Holds what belongs to the street and the workshop.
  Node& outerMenus;
  const View view;

 private:
  View BuildView(Ui& ui);
  void ShowContentsMenu(bool isDisplay);

  std::vector<Node*> topMenuList;
};

}  // namespace quillmart
