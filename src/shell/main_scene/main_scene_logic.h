#pragma once

#include "shell/main_scene/screen_swipe_controller.h"
#include "shell/main_scene/store_layout.h"

namespace quillmart {

class DebugPlayerManager;
class GameModeSelectPopup;
class TopStateBar;
class WorldTimer;

enum class Screen { Street, Shop, Workshop, MyRoom, CostumeBoxes, ToyTown, Collection, Market };

/// Starts the store scene, and moves between its screens so that view, menus and top bar always agree.
/// What it only passes on to a feature is a signal, which the scene connects.
class MainSceneLogic : public Component {
 public:
  struct Parts {
    const StoreLayout& layout;
    const ProgressLink& progress;
    MainMenus& menus;
    ScreenSwipeController& swipe;
    TopStateBar& topBar;
    WorldTimer& worldTimer;
  };

  MainSceneLogic(Node& node, Ui& ui, DebugPlayerManager& player, const Parts& parts);

  Screen CurrentScreen() const { return screen; }

  void StoreScene();
  void MainScene();
  void TreeOutScene();
  void MyroomScene();
  void CostumeProductScene();
  void IapPurchaseScene();
  void TouchCollectionScene();
  /// From a side screen to the street, shop or workshop that it was entered from.
  void TouchBack();
  void StartInfiniteMode() { StoreScene(); }

  /// Emits `achievementsWanted`, and tells the tutorial.
  void ShowAchievementPopup();
  void ShowDialLogue(int id, Action endAction = {}) { dialogueWanted.Emit(id, std::move(endAction)); }
  /// Says that a game mode is not open yet.
  void DelayShowInfor();
  void ResearchToyScene();
  void TouchShowSetting() { ResearchToyScene(); }

  void StartGameScene();
  void StartStageModeGameScene();
  void GachaScene();
  void TitleScene();
  void ReloadScene();

  /// After every change of screen. My room and the collection book refresh themselves on it.
  Signal<Screen> screenShown;
  Signal<> achievementsWanted;
  Signal<> mailWanted;
  Signal<> worldMapWanted;
  Signal<> shopWanted;
  Signal<> stageSelectWanted;
  /// Just before a scene is loaded that plays in the endless game mode.
  Signal<> infinityModeWanted;
  Signal<int, Action> dialogueWanted;

 private:
  void Start() override;
  void ConnectMenus();
  void MoveTo(Screen side, Vec2 position);
  void Arrive(Screen arrived);

  Ui& ui;
  DebugPlayerManager& player;
  Parts parts;
  FaceButton& backButton;
  GameModeSelectPopup& gameModeSelectPopup;
  Screen screen = Screen::Street;
};

}  // namespace quillmart
