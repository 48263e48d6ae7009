#pragma once

#include "scenes/game.h"
#include "shell/main_scene/progress_link.h"
#include "shell/main_scene/store_layout.h"

namespace quillmart {

/// The main scene, built feature by feature. Each `Add...` step has a file of its own, may use what the
/// steps before it made, and connects its signals to theirs.
class StoreScene : public Component {
 public:
  StoreScene(Node& node, Game& game);

 private:
  void AddShell();
  void AddResearch();
  void AddStoreFloor();
  void AddProduction();
  void AddWorld();
  void AddRewards();
  void AddMascot();
  void AddSideRoads();
  void AddTutorial();

  // The pieces of AddRewards.
  void AddQuestsAndMail();
  void AddSettings();
  void AddShop();
  void AddMoon();

  // The pieces of AddResearch.
  void AddBoard();
  void AddToyCreation();
  void AddToyTown();
  void AddCollectionBook();
  void AddBuffs();

  Game& game;
  Ui& ui;
  DebugPlayerManager& player;
  StoreLayout layout;
  ProgressLink progress;

  // Made by AddShell: navigation, the top bar, reward icons and the business day.
  class MainSceneLogic* mainScene = nullptr;
  class MainMenus* menus = nullptr;
  class ScreenSwipeController* swipe = nullptr;
  class ScrollContor* floorScroll = nullptr;
  class TopStateBar* topBar = nullptr;
  class MoonTimer* moonTimer = nullptr;
  class RewardIcons* rewardIcons = nullptr;
  class WorldTimer* worldTimer = nullptr;
  class DailyClosingPopup* closingPopup = nullptr;

  // Made by AddResearch: the board, toy town, the collection book and the buffs.
  class ResearchToyPositionManager* board = nullptr;
  class ResearchToyKeepSlot* keepSlot = nullptr;
  class BuffTimer* revenueBuff = nullptr;

  // Made by AddStoreFloor: sell slots, customers, the showcase, orders and fever.
  class StoreController* storeController = nullptr;
  class StoreSellSlotManager* sellSlots = nullptr;
  class ShowcaseManager* showcase = nullptr;
  class OrderPopup* orderPopup = nullptr;
};

}  // namespace quillmart
