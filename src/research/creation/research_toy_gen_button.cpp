#include "research/creation/research_toy_gen_button.h"

#include "platform/ads/ad_manager.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr Seconds kMeterStep = 0.1s;
constexpr int kGainPerStep = 1;
constexpr int kBuffedGainPerStep = 5;
constexpr int kGainPerTap = 5;
constexpr int kFirstChargingStep = 2;

}  // namespace

ResearchToyGenButton::ResearchToyGenButton(Node& node, Ui& ui, DebugPlayerManager& player,
                                           ResearchToyPositionManager& board, ProgressLink& progress,
                                           AdManager& ads, bool sceneHasTutorial)
    : Component(node),
      ui(ui),
      player(player),
      board(board),
      progress(progress),
      sceneHasTutorial(sceneHasTutorial),
      view(BuildView(node, ui)) {
  view.button.tapped.Connect(*this, [this] { TouchResearch(); });
  view.toyGetAdButton.tapped.Connect(*this, [this, &ads] { PlayAd(ads); });
  ShowCharges();
  ShowMeter();
  StartChargeResearch();
}

void ResearchToyGenButton::StartChargeResearch() {
  if (!charging.IsRunning()) charging = StartRoutine(Run());
}

Routine ResearchToyGenButton::Run() {
  for (;;) {
    if (sceneHasTutorial) {
      co_await WaitReal(kMeterStep);
      if (player.data.tutorialStep < kFirstChargingStep) continue;
    }
    Charge();
    co_await WaitReal(kMeterStep);
  }
}

void ResearchToyGenButton::Charge() {
  const int chargeCount = player.data.chargeCount;
  if (chargeCount <= chargeLimit)
    chargeState += player.data.researchSpeedBuffTime > 0 ? kBuffedGainPerStep : kGainPerStep;
  chargeState = std::min(chargeState, chargeTotalTime);
  if (chargeState == chargeTotalTime && chargeCount < chargeLimit) {
    chargeState = 0;
    SetChargeCount(chargeCount + 1);
  }
  ShowMeter();
}

void ResearchToyGenButton::TouchResearch() {
  chargeState = std::min(chargeState + kGainPerTap, chargeTotalTime);
  ShowMeter();
  if (player.data.chargeCount <= 0 || !board.TouchCreateResearch()) return;
  progress.Pass(1);
  SetChargeCount(player.data.chargeCount - 1);
  ui.effects.PlaySound(EffectType::NewToy);
  player.achievements.AchievementCountUp(Achievement::Research);
  progress.QuestCounting(QuestCountId::ResearchCreate);
}

void ResearchToyGenButton::PlayAd(AdManager& ads) {
  ads.ShowRewardedAd(Guard([this] { AdCharge(); }));
}

void ResearchToyGenButton::AdCharge() {
  chargeState = 0;
  SetChargeCount(chargeLimit);
  ShowMeter();
  ShowBurst(node, {0, 0}, 1.5f);
}

void ResearchToyGenButton::SetChargeCount(int count) {
  player.save.Set(player.data.chargeCount, count);
  ShowCharges();
  Pop(*view.researchText.node.Parent());
}

}  // namespace quillmart
