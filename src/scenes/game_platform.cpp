/*
 * Connects the platform's services to the interface and to the player. Coupon rewards go to the
 * player's wallet, popups bring the advertising banner with them, and cloud saving reports its
 * results over the current scene. A cloud download sends the game to the title first; its outcome
 * then arrives as a signal and becomes either a short message or a dialogue.
 */
#include "mascot/story/dialogue_manager.h"
#include "scenes/game.h"
#include "shell/scene_names.h"
#include "shell/settings/coupon_rewards.h"
#include "shell/stand_ins/stand_in_screens.h"
#include "shell/ui/message_popup.h"

namespace quillmart {
namespace {

constexpr int kRestoredDialogue = 1000;

/// A restore changes the scene, so the cloud's answers are told over whichever scene there is.
void TellCloudOutcomes(Node& overlay, Ui& ui, GPGSManager& gameService) {
  // One popup serves the four plain outcomes. Restored gets a dialogue of its own instead.
  auto& message = overlay.AddChild("cloud_message").Add<MessagePopup>(ui);
  gameService.finished.Connect(message,
                               [&overlay, &ui, &gameService, &message](GPGSManager::Outcome outcome) {
                                 switch (outcome) {
                                   using enum GPGSManager::Outcome;
                                   case Saved:
                                     return message.CustomShow(TextId{2});
                                   case SaveFailed:
                                     return message.CustomShow(TextId{3});
                                   case NothingToRestore:
                                     return message.CustomShow(TextId{102152});
                                   case RestoreFailed:
                                     return message.CustomShow(TextId{102153});
                                   case Restored:
                                     // ExitGame is handed to the dialogue and not called here, so
                                     // the player can be told of the restore first.
                                     return overlay.AddChild("restore_dialogue")
                                         .Add<DialogueManager>(ui)
                                         .Show(kRestoredDialogue, [&gameService] { gameService.ExitGame(); });
                                 }
                               });
}

}  // namespace

void Game::ConnectPlatform() {
  world.overlay.AddChild("stand_ins").Add<StandInScreens>(ui, platform.standIns);
  world.services.Add<CouponRewards>(webApp, player.wallet, ui.notices);

  // The title asks for the player's consent, so it shows no ads.
  ui.popupOpened.Connect(player, [this] {
    if (world.SceneName() != scenes::kTitle) platform.banner.ShowBanner();
  });
  // Hides the banner without asking which scene is up. ConnectPlayer also emits popupClosed when a
  // scene ends, so a banner goes even if its popup was still open at the time.
  ui.popupClosed.Connect(player, [this] { platform.banner.HideBanner(); });

  // The move to the title comes when a download starts, without waiting for its outcome.
  platform.gameService.downloadStarted.Connect(player, [this] { world.LoadScene(scenes::kTitle); });
  TellCloudOutcomes(world.overlay, ui, platform.gameService);
}

}  // namespace quillmart
