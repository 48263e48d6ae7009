#pragma once

#include "shell/ui/popup_controller.h"

namespace quillmart {

class DebugPlayerManager;
struct PlatformServices;

/// Sound switches, the player's two identities, the cloud backup, and the way to the coupon and the credits.
class SettingPopup : public PopupController {
 public:
  SettingPopup(Node& node, Ui& ui, DebugPlayerManager& player, PlatformServices& platform);

  void CustomShow();

  Signal<> couponWanted;

 private:
  struct View {
    Toggle &music, &effects;
    Text &gameIDText, &facebookText;
    Button &facebookLogin, &cloudSave, &cloudLoad;
    Text& cloudText;
    Button &language, &coupon, &credits;
    Node& makerObj;
    Button& closeMaker;
  };

  View BuildView();
  void SetIDText();
  void SetFaceBookID();
  void TouchFacebookLogin();
  void TouchLanguage();
  void SaveData();
  void AskToLoadData();
  /// The social login starts the game without the game service, so the cloud buttons sign in first.
  void WhenSignedIn(Action action);
  void ShowMaker();
  void HideMaker();

  DebugPlayerManager& player;
  PlatformServices& platform;
  View view;
};

}  // namespace quillmart
