/*
 * Connects the widgets of the settings popup to the sound, the platform services and the player's
 * data. CustomShow fills in the texts on each opening, and the sign-in and login callbacks refresh
 * the identities in between. Saving to the cloud and loading from it both pass through
 * WhenSignedIn.
 */
#include "shell/settings/setting_popup.h"

#include "engine/core/log.h"
#include "platform/platform_services.h"
#include "player/debug_player_manager.h"
#include "shell/ui/notices.h"
#include "shell/ui/question_popup.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{102140}, kCloudNote{102154}, kNotLoggedIn{102155};
constexpr TextId kLoadTitle{102146}, kLoadHeading{102150}, kLoadExplanation{102151};

}  // namespace

SettingPopup::SettingPopup(Node& node, Ui& ui, DebugPlayerManager& player, PlatformServices& platform)
    : PopupController(node, ui, {.title = kTitle, .size = {1200, 1640}}),
      player(player),
      platform(platform),
      view(BuildView()) {
  // The handlers below ignore the toggle's new value and merely call the sound's switch method, so
  // toggle and sound must agree from the start. Setting them before connecting also keeps these
  // two calls from reaching the handlers.
  view.music.SetOn(ui.music.IsOn());
  view.effects.SetOn(ui.effects.IsOn());
  view.music.changed.Connect(*this, [&ui](bool) { ui.music.BgmSoundSwitch(); });
  view.effects.changed.Connect(*this, [&ui](bool) { ui.effects.EffectSoundSwitch(); });

  view.facebookLogin.tapped.Connect(*this, [this] { TouchFacebookLogin(); });
  view.cloudSave.tapped.Connect(*this, [this] { SaveData(); });
  view.cloudLoad.tapped.Connect(*this, [this] { AskToLoadData(); });
  view.language.tapped.Connect(*this, [this] { TouchLanguage(); });
  view.coupon.tapped.Connect(*this, [this] { couponWanted.Emit(); });
  view.credits.tapped.Connect(*this, [this] { ShowMaker(); });
  view.closeMaker.tapped.Connect(*this, [this] { HideMaker(); });
  // Whatever the game service reports replaces the cloud note, until CustomShow puts the note back
  // at the next opening.
  platform.gameService.reported.Connect(*this,
                                        [this](const std::string& text) { view.cloudText.text = text; });
}

void SettingPopup::CustomShow() {
  Show();
  SetIDText();
  SetFaceBookID();
  view.cloudText.text = ui.dt.GetMtext(kCloudNote);
}

void SettingPopup::SetIDText() { view.gameIDText.text = platform.gameService.GetGoogleID(); }

void SettingPopup::SetFaceBookID() {
  // The text follows the stored id, whereas the login button follows the platform's current
  // session. Neither is derived from the other.
  const std::string& id = player.data.facebookID;
  view.facebookText.text = id.empty() ? ui.dt.GetMtext(kNotLoggedIn) : id;
  view.facebookLogin.node.SetActive(!platform.social.IsLoggedIn());
}

void SettingPopup::TouchFacebookLogin() {
  platform.social.Login(Guard([this] { SetFaceBookID(); }));
}

void SettingPopup::TouchLanguage() { ui.notices.ShowNoticePopup(NoticeId::LanguageButton); }

void SettingPopup::SaveData() {
  Log::Debug("{}", player.save.Export());
  WhenSignedIn([this] { platform.gameService.SaveData(); });
}

void SettingPopup::AskToLoadData() {
  const Question question{kLoadTitle, "icons/cloud_load", ui.dt.GetMtext(kLoadHeading), kLoadExplanation};
  node.AddChild("load_question").Add<QuestionPopup>(ui, question, [this](bool yes) {
    // Only a yes goes on to sign in and load; a no leaves everything as it was.
    if (yes) WhenSignedIn([this] { platform.gameService.LodeData(); });
  });
}

void SettingPopup::WhenSignedIn(Action action) {
  // The action waits for the sign-in callback, and the ID is refreshed before it runs.
  platform.gameService.SignIn(Guard([this, action] {
    SetIDText();
    action();
  }));
}

void SettingPopup::ShowMaker() {
  view.makerObj.SetActive(true);
  // HideMaker brings the banner back, so the two methods have to stay a pair.
  platform.banner.HideBanner();
}

void SettingPopup::HideMaker() {
  view.makerObj.SetActive(false);
  platform.banner.ShowBanner();
}

}  // namespace quillmart
