/*
 * Moves the menus in and out with tweens and switches whole groups on and off for the tutorial.
 * The left and top entries are put at their hidden places on construction, so they stay out of
 * view until a call brings them in.
 */
#include "shell/main_scene/main_menus.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr Seconds kSlide = 0.5s, kStagger = 0.25s;
constexpr float kTopMenuHiddenY = 300;
constexpr float kLeftMenuShownX = -557, kLeftMenuHiddenX = -946;
constexpr int kAchievementsStep = 12;

}  // namespace

// BuildView adds to both menu nodes, so these must stay declared ahead of `view` in the header.
MainMenus::MainMenus(Node& node, Ui& ui, std::vector<Node*> topMenuList)
    : Component(node),
      streetMenus(node.AddChild("street_menus", {0, 0}, kCanvasSize)),
      outerMenus(node.AddChild("outer_menus", {0, 0}, kCanvasSize)),
      view(BuildView(ui)),
      topMenuList(std::move(topMenuList)) {
  for (Node* entry : view.leftMenu.ChildList()) entry->position.x = kLeftMenuHiddenX;
  // The parameter of the same name has been moved from, hence `this->`.
  for (Node* entry : this->topMenuList) entry->position.y = kTopMenuHiddenY;
}

void MainMenus::MainTopMenu(bool isDisplay) {
  for (int i = 0; i < std::ssize(topMenuList); ++i) TopMenuSwitch(TopMenu(i), isDisplay);
}

// The enum value is both the index into the list and the place in the queue: Lv starts at once,
// Setting after 4 * 0.25 = 1 second. The list must therefore follow the enum's order.
void MainMenus::TopMenuSwitch(TopMenu topmenu, bool isDisplay) {
  tween::MoveY(*topMenuList.at(size_t(topmenu)), isDisplay ? 0 : kTopMenuHiddenY, kSlide)
      .Eased(Ease::OutQuad)
      .Delayed(int(topmenu) * kStagger);
}

void MainMenus::MainLeftMenu(bool isDisplay) {
  for (const auto& entry : view.leftMenu.Children()) {
    tween::MoveX(*entry, isDisplay ? kLeftMenuShownX : kLeftMenuHiddenX, kSlide).Eased(Ease::OutQuad);
  }
}

void MainMenus::MainRightMenu(bool isDisplay) {
  int place = 0;
  for (const auto& entry : view.rightMenu.Children()) {
    tween::Scale(*entry, isDisplay ? 1 : 0, kSlide).Eased(Ease::OutQuad).Delayed(place++ * kStagger);
  }
}

// Step 12 brings in the left menu and other steps send it out; the contents menu and the screen
// toggles stay off throughout.
void MainMenus::TutorialScreenSetting(int step) {
  MainLeftMenu(step == kAchievementsStep);
  ShowContentsMenu(false);
}

void MainMenus::OffTutorialScreenSetting() {
  MainLeftMenu(true);
  ShowContentsMenu(true);
}

void MainMenus::ShowContentsMenu(bool isDisplay) {
  view.contentsMenuObj.SetActive(isDisplay);
  view.screenToggles.node.SetActive(isDisplay);
}

}  // namespace quillmart
