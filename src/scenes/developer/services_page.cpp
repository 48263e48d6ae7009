/*
 * Builds three panels for trying out the platform's game service: logging in, saved games, and a
 * cloud button. Each panel comes from AddTrials, which lays out its buttons and returns the status
 * text below them. The login and cloud components report through textChanged, which is connected
 * to that text, while the login state of the saved games is polled.
 */
#include "platform/local/local_identity_service.h"
#include "platform/local/stand_ins.h"
#include "platform/trials/cloud_trials.h"
#include "platform/trials/google_play_manager.h"
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

struct Trial {
  const char* name;
  TextId label;
  Action action;
};

/// A panel with a row of buttons over the line that they write to.
Text& AddTrials(Ui& ui, Node& page, const std::string& name, TextId title, float y,
                const std::vector<Trial>& trials) {
  constexpr float kRowWidth = 1140, kGap = 20;
  Node& panel = AddPanel(page, name, {0, y}, {1280, 560});
  AddLabel(ui, panel, "title", title, {0, 170}, {1100, 80}, theme::kHeading);
  // The row is shared out evenly: three trials get a pitch of 380, with buttons 360 wide and the
  // first at x = -380, while two get 570 and start at -285.
  const float pitch = kRowWidth / float(trials.size());
  float x = (pitch - kRowWidth) / 2;
  for (const Trial& trial : trials) {
    AddButton(ui, panel, trial.name, {x, 20}, {pitch - kGap, 150}, {theme::kSky, trial.label})
        .tapped.Connect(panel, trial.action);
    x += pitch;
  }
  return AddText(AddBox(panel, "well", {0, -150}, {kRowWidth - kGap, 110}, theme::kWell).node, "status",
                 {0, 0}, {1040, 80});
}

}  // namespace

void BuildServicesPage(Node& page, Game& game) {
  Ui& ui = game.ui;
  GameService& service = game.platform.standIns.gameService;
  const std::string& appId = game.options.settings.gameServiceAppId;

  auto& login = page.Add<GooglePlayManager>(service, page.Add<LocalIdentityService>(service), appId);
  Text& loginText =
      AddTrials(ui, page, "login", TextId{107521}, 700,
                {{"sign_in", TextId{107522}, [&login] { login.OnLogin(); }},
                 {"sign_out", TextId{107523}, [&login] { login.OnLogOut(); }},
                 {"link_account", TextId{107524}, [&login] { login.GoogleLoginBtnOnClick(); }}});
  login.textChanged.Connect(page, [&loginText](const std::string& text) { loginText.text = text; });

  const CGoogleplayGameServiceManager savedGames(page, service, game.options.wallClock);
  // Comes before the handlers below, which each take a copy of savedGames, so that they copy an
  // initialised one.
  savedGames.Init(appId);
  Text& state = AddTrials(ui, page, "saved_game", TextId{107525}, 100,
                          {{"save", TextId{107527}, [savedGames] { savedGames.SaveToCloud(); }},
                           {"load", TextId{107528}, [savedGames] { savedGames.LoadFromCloud(); }}});
  // Asks again every fifth of a second, starting at once, so the line follows a change of login
  // without a signal.
  page.Every(0s, 0.2s, [savedGames, &state, &ui] {
    state.text = ui.dt.GetMtext(savedGames.CheckLogin() ? TextId{107529} : TextId{107530});
  });

  auto& cloud = page.Add<CloudButton>(service, game.options.wallClock);
  // cloud is captured by reference because it is a component of the page, unlike savedGames, a
  // local that ends with this function.
  Text& cloudText = AddTrials(ui, page, "cloud_text", TextId{107526}, -500,
                              {{"save", TextId{107527}, [&cloud] { cloud.SaveData(); }},
                               {"load", TextId{107528}, [&cloud] { cloud.LoadData(); }}});
  cloud.textChanged.Connect(page, [&cloudText](const std::string& text) { cloudText.text = text; });
}

}  // namespace quillmart
