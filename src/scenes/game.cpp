/*
 * Assembles one run of the game and gets it going. The constructor creates the tables, sounds,
 * world, player and outside services, then connects their signals, registers a builder for each
 * scene and starts the loading. The title is up while the tables are read; once they are in, the
 * save is loaded, the server side is set up, and a scene asked for in the options may take over.
 */
#include "scenes/game.h"

#include "engine/io/curl_http_client.h"
#include "engine/io/key_value_store.h"
#include "platform/local/local_web_app.h"
#include "player/time/google_sheet_manager.h"
#include "scenes/scene_builders.h"
#include "server/server_link.h"
#include "shell/save_warning_popup.h"
#include "shell/scene_names.h"

namespace quillmart {
namespace {

/// Just under the top bar.
constexpr Vec2 kNoticeAnchor{0, 880};

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, and many
// use earlier ones: the player needs world and dt, and webApp needs player and network. Moving a
// declaration can therefore hand out something not yet built.
Game::Game(GameOptions gameOptions, const SpriteLibrary& sprites, Audio& audio)
    : options(std::move(gameOptions)),
      sprites(sprites),
      preferences(options.dataFolder / "preferences.json"),
      tables(options.assets / "tables"),
      dt(tables, preferences),
      resources(sprites),
      music(audio),
      effects(audio),
      world(options.seed),
      ui{dt, resources, music, effects, world.overlay.AddChild("notices", kNoticeAnchor).Add<Notices>(dt)},
      player(
          world.services.Add<DebugPlayerManager>(world.services.Add<KeyValueStore>(SaveFile(options)), dt)),
      network(options.network ? *options.network : world.services.Add<CurlHttpClient>()),
      server(world.services.Add<ServerLink>(network, options.settings, dt, options.dataFolder)),
      webApp(world.services.Add<GoogleSheetManager>(
          player, ChooseWebApp(),
          GoogleSheetManager::Settings{options.settings.webAppURL, options.settings.couponServiceId})),
      platform(world.services, player, options.settings, options.dataFolder, options.wallClock) {
  ConnectPlayer();
  ConnectPlatform();
  DefineScenes();
  StartLoading();
}

HttpClient& Game::ChooseWebApp() {
  if (!options.settings.webAppURL.empty()) return network;
  const LocalWebApp::Settings settings{options.settings.coupons, options.dataFolder / "redeemed_coupons.txt"};
  return world.services.Add<LocalWebApp>(settings, options.wallClock);
}

void Game::ConnectPlayer() {
  player.noticeRaised.Connect(player, [this](NoticeId id, const std::vector<std::string>& arguments) {
    ui.notices.ShowNoticePopup(id, arguments);
  });
  ui.popupOpened.Connect(player, [this] { player.userInputAvailFlag = false; });
  ui.popupClosed.Connect(player, [this] { player.userInputAvailFlag = true; });
  // Popups that are open go with their scene.
  world.sceneEnding.Connect(player, [this] { ui.popupClosed.Emit(); });
  // Hangs on the overlay and not on a scene, so it stays through scene changes.
  world.overlay.AddChild("save_warning").Add<SaveWarningPopup>(ui, player.save);
}

void Game::DefineScenes() {
  // The stored handler copies the build pointer, since the parameter ends with this call.
  const auto define = [this](const char* name, void (*build)(Node&, Game&)) {
    world.DefineScene(name, [this, build](Node& scene) { build(scene, *this); });
  };
  define(scenes::kTitle, BuildTitleScene);
  define(scenes::kStore, BuildStoreScene);
  define(scenes::kHub, BuildHubScene);
  define(scenes::kStageGame, BuildStageGameScene);
  define(scenes::kToyDraw, BuildToyDrawScene);
  define(scenes::kServerStore, BuildServerStoreScene);
  define(scenes::kDeveloper, BuildDeveloperScene);
}

void Game::StartLoading() {
  // Connected before the routine starts, so the signal cannot be missed. The save is loaded before
  // DataInit and LoadComplete run, and the scene change comes last, so the new scene finds the
  // player ready.
  tables.tablesRead.Connect(player, [this] {
    player.Load();
    server.handler.DataInit();
    tables.LoadComplete();
    if (!options.scene.empty() && options.scene != scenes::kTitle) world.LoadScene(options.scene);
  });
  world.LoadScene(scenes::kTitle);
  world.services.StartRoutine(tables.Load());
}

}  // namespace quillmart
