/*
 * Builds the title scene: its logic, the social login, the optional server controls and the
 * opening comic. The scene logic gets its device services as plain values and callbacks, so it
 * does not handle the platform itself. Signals lead the player onward: a login starts a new game,
 * and the comic ends in the store name popup or the main scene.
 */
#include "mascot/story/cartoon_manager.h"
#include "scenes/game.h"
#include "scenes/scene_builders.h"
#include "server/roads/title_server_controls.h"
#include "shell/scene_names.h"
#include "shell/social/facebook_login_button.h"
#include "shell/title/title_scene_logic.h"

namespace quillmart {
namespace {

/// The buttons come and go with the tap screen.
void AddServerControls(Node& scene, Game& game, TitleSceneLogic& title) {
  // The reference is to a member of the component just added to the scene, not to a temporary, so
  // connecting to it after this statement works.
  ServerRoads& roads = title.view.tapScreenImage.node.AddChild("server_controls", FromTopLeft({720, 2475}))
                           .Add<TitleServerControls>(game.ui, game.server, scene)
                           .roads;
  roads.loggedIn.Connect(title, [&title] { title.NewGame(); });
  // Creating an account goes straight to the hub, while logging in goes through the title's new
  // game.
  roads.created.Connect(title, [&game] { game.world.LoadScene(scenes::kHub); });
}

}  // namespace

void BuildTitleScene(Node& scene, Game& game) {
  // The callbacks hold the game by reference, so it must outlive the title logic that receives
  // them.
  TitleSceneLogic::Device device{
      .preferences = game.preferences,
      .isKorean = game.options.deviceIsKorean,
      .signIn = [&game](Action action) { game.platform.gameService.SignIn(std::move(action)); },
      .openTermsPage = [&game] { return game.options.openWebPage(game.options.settings.termsPageURL); },
  };
  auto& title = scene.Add<TitleSceneLogic>(game.ui, game.tables, game.player, std::move(device));

  title.view.tapScreenImage.node.AddChild("social_login", FromTopLeft({720, 2310}), {760, 150})
      .Add<FacebookLoginButton>(game.ui, game.player, game.platform.social)
      .newGameWanted.Connect(title, [&title] { title.NewGame(); });

  if (game.options.settings.showServerControls) AddServerControls(scene, game, title);

  auto& comic = title.view.comic.Add<CartoonManager>(game.ui);
  title.cartoonWanted.Connect(comic, [&comic] { comic.Show(1); });
  comic.finished.Connect(title, [&title] { title.storeNamePopup.CustomShow(); });
  comic.mainSceneWanted.Connect(title, [&title] { title.StartMainScene(); });
}

}  // namespace quillmart
