#pragma once

#include <vector>

#include "shell/title/approval_popup.h"
#include "shell/title/store_name_popup.h"

namespace quillmart {

class DebugPlayerManager;
class DTManager;

/// The way into the game: loading, consent, the tap, sign-in, and then the comic or the store.
class TitleSceneLogic : public Component {
 public:
  struct Device {
    Preferences& preferences;
    bool isKorean;
    /// Runs the action once the player is signed in; on a failure, never.
    std::function<void(Action)> signIn;
    /// False when there is no terms page, or it cannot be opened.
    std::function<bool()> openTermsPage;
  };
  struct View {
    Node& lodingImage;
    Slider& loadingBar;
    Touchable& tapScreenImage;
    Node& controls;  ///< For further buttons: over the tap screen, under the comic and the popups.
    std::vector<Node*> cutList;
    Node& comic;
  };

  TitleSceneLogic(Node& node, Ui& ui, DTManager& tables, DebugPlayerManager& player, Device device);

  /// Does nothing before the loading has finished.
  void NewGame();
  /// Asks for the store scene, once.
  void StartMainScene();

  /// A player who has not been to the store yet has signed in.
  Signal<> cartoonWanted;
  const View view;
  StoreNamePopup& storeNamePopup;

 private:
  static View BuildView(Node& node, Ui& ui);
  void ShowTapScreen();
  void ShowLoadFailure(const TableError& error);
  void ShowCartoon();
  Routine PlayCartoon();

  Ui& ui;
  DebugPlayerManager& player;
  Device device;
  ApprovalPopup& approvalPopup;
  bool callMainScene = false;
};

}  // namespace quillmart
