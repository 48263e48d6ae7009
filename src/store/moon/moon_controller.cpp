/*
 * Runs one bonus moon from the first tap to its removal. While the tutorial step is at most
 * kMoonStep, a tap pays at once; later it only emits offerWanted, and the gold has to come in
 * through Pay. Pay books the gold and then starts the coin routine, which closes the tutorial
 * step, emits taken and shrinks the moon away.
 */
#include "store/moon/moon_controller.h"

#include "engine/motion/tween.h"
#include "player/debug_player_manager.h"
#include "shell/main_scene/progress_link.h"
#include "shell/top_bar/reward_icons.h"
#include "shell/ui/effects.h"
#include "shell/ui/widgets.h"

namespace quillmart {
namespace {

constexpr int kMoonStep = 14, kFarewellDialogue = 22;
constexpr int kCoins = 10;

/// Bobs only while it can be seen, since a moon may hang there for hours.
class Bobbing : public Component {
 public:
  using Component::Component;

 private:
  // Starting from -10 each time keeps the swing between -10 and 10, wherever the last one was
  // stopped.
  void OnEnable() override {
    node.position.y = -10;
    tween::MoveY(node, 10, 1.4s).Eased(Ease::InOutSine).BackAndForth();
  }
  void OnDisable() override { tween::StopAll(node); }
};

}  // namespace

MoonController::MoonController(Node& node, Ui& ui, DebugPlayerManager& player, RewardIcons& icons,
                               const ProgressLink& progress)
    : Component(node),
      player(player),
      icons(icons),
      progress(progress),
      button(MakeButton(ui, node)),
      tutorialObj(AddPointer(node, {0, -30})) {
  AddImage(node, "picture", "props/moon", {0, 0}, kSize).node.Add<Bobbing>().node.SendToBack();
  button.tapped.Connect(*this, [this] { TouchMoon(); });
  ShowBurst(node, {0, 0});
}

void MoonController::TouchMoon() {
  if (player.data.tutorialStep > kMoonStep) return offerWanted.Emit();
  Pay(player.idleProfit.TutorialMoonReward());
}

void MoonController::Pay(AmountPair gold) {
  // The exchange sets the flag and tests its old value in one go, so a second call leaves before
  // any gold is added.
  if (std::exchange(paid, true)) return;
  button.interactable = false;
  OffTutorialObj();
  player.achievements.AchievementCountUp(Achievement::ShowMoonAD);
  player.wallet.AddGold(gold.value, gold.unit);
  StartRoutine(ShowGoldGetAnim());
}

Routine MoonController::ShowGoldGetAnim() {
  for (int coin = 0; coin < kCoins; ++coin) {
    icons.Burst(RewardCode::Gold, node.WorldPosition(), 1);
    co_await Wait(0.01s);
  }
  progress.ShowTutorialDialLogueId(kFarewellDialogue, kMoonStep);
  progress.TutorialIndex(kMoonStep);
  progress.OffTutorialScreenSetting();
  taken.Emit();
  tween::Scale(node, 0, 0.5s).Then([this] {
    // The flag is cleared before Destroy because the lambda reaches player through this component.
    player.moongen = false;
    node.Destroy();
  });
}

}  // namespace quillmart
