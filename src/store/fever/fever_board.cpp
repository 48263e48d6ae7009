/*
 * Watches the fever points each frame and turns a full gauge into a fever. A fever is two routines
 * side by side: one asks for a bundle each second, the other runs the countdown. They share
 * `feverFlag`: the first raises it and loops while it holds, and the second clears it at the end,
 * which stops the bundles.
 */
#include "store/fever/fever_board.h"

namespace quillmart {
namespace {

constexpr float kFullGauge = 100;
constexpr int kFeverSeconds = 30;
constexpr int kCountdownStep = 10;
constexpr int kStartTutorialStep = 9;
constexpr int kEndTutorialStep = 10;
constexpr int kEndDialogue = 16;

}  // namespace

FeverBoard::FeverBoard(Node& node, Ui& ui, DebugPlayerManager& player, ProgressLink& progress,
                       FeverPopup& ferverPopup)
    : Component(node),
      ui(ui),
      player(player),
      progress(progress),
      ferverPopup(ferverPopup),
      view(BuildView(node, ui)) {
  view.feverGauage.SetMaxValue(kFullGauge);
  UpdateFeverGuage();
  player.wallet.feverAdded.Connect(*this, [this] { UpdateFeverGuage(); });
  EveryFrame([this] { CheckFever(); }, Clock::Real);
}

void FeverBoard::UpdateFeverGuage() {
  view.feverGauage.SetValue(player.data.feverPoint);
  view.feverPercentText.text = fmt::format("{}%", view.feverGauage.Value());
}

void FeverBoard::CheckFever() {
  if (player.data.feverPoint < kFullGauge) return;
  player.wallet.ConsumeFever();
  StartFever();
}

void FeverBoard::StartFever() {
  progress.TutorialIndex(kStartTutorialStep);
  progress.OffTutorialScreenSetting();
  // During a fever a full gauge is still consumed and the tutorial calls above still go out, but
  // no second fever starts.
  if (feverFlag) return;
  ferverPopup.CustomShow();
  gifting.Stop();
  gifting = StartRoutine(FeverTime());
  StartRoutine(EndFever());
}

Routine FeverBoard::FeverTime() {
  ui.music.PlayBgmSound(BgmType::ShopGame_FeverBgm);
  feverFlag = true;
  // The first bundle comes a second after the start.
  co_await Wait(1s);
  while (feverFlag) {
    bundleWanted.Emit();
    co_await Wait(1s);
  }
}

Routine FeverBoard::EndFever() {
  Node& effect = AddFeverEffect();
  view.countdown.SetActive(true);
  // The countdown moves in steps of ten: it shows 30, 20 and 10 for ten seconds each, then 00.
  for (int feverTimeMax = kFeverSeconds; feverTimeMax > 0; feverTimeMax -= kCountdownStep) {
    UpdateTime(feverTimeMax);
    co_await Wait(Seconds(kCountdownStep));
  }
  UpdateTime(0);
  effect.Destroy();
  // The 00 stays for two seconds. Reading the flag only then keeps the countdown visible if a new
  // fever has begun meanwhile.
  After(2s, [this] { view.countdown.SetActive(feverFlag); });
  ui.music.PlayBgmSound(BgmType::ShopGame_CommonBgm);
  UpdateFeverGuage();
  feverFlag = false;
  progress.ShowTutorialDialLogueId(kEndDialogue, kEndTutorialStep);
  progress.TutorialIndex(kEndTutorialStep);
}

}  // namespace quillmart
