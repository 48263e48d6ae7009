/*
 * Drives a game on the stage from the ready banner to the end popup. Init fills the stage and sets
 * the timer for ReadyGame, which starts the Turns loop; the loop lets customers in, schedules the
 * order box and refreshes the counts until the last customer has gone. Closing the popup leads
 * through EndGame to the ended signal.
 */
#include "stagegame/game_controller.h"

#include "shell/ui/effects.h"

namespace quillmart {
namespace {

constexpr TextId kSummary{106204};

constexpr int customer_CurrentCount = 10;
constexpr int kEndlessCustomerCount = 500;
constexpr Seconds readyGameDeleySecond = 1s;
constexpr Seconds startGameDeleySecond = 1s;
constexpr Seconds kTurn = 0.5s;

}  // namespace

GameController::GameController(Node& node, Ui& ui, Stage& stage, const View& view)
    : Component(node), ui(ui), m_stage(stage), view(view) {
  view.readyBanner.Add<Touchable>().tapped.Connect(*this, [this] { TouchStartGame(); });
  stage.customerPaid.Connect(*this, [this] {
    ShowCounts();
    if (toyBox) toyBox->Shake();
  });
}

void GameController::Init(PlayerHandler::GameMode mode) {
  // Has to come before the turns start: on a new stage both counts behind GetEndFlag are 0, which
  // reads as a finished game.
  m_stage.SetStage(mode == PlayerHandler::GameMode::Stage ? customer_CurrentCount : kEndlessCustomerCount);
  view.endPopup.SetEndDelegate([this] { EndGame(); });
  ShowCounts();
  After(readyGameDeleySecond, [this] { ReadyGame(); });
}

void GameController::ReadyGame() {
  // A tap on the banner and the timer from Init both arrive here; the first sets the flag and the
  // second does nothing, so only one Turns loop runs.
  if (std::exchange(playIng, true)) return;
  After(startGameDeleySecond, [this] {
    view.readyBanner.SetActive(false);
    StartRoutine(Turns());
  });
}

Routine GameController::Turns() {
  while (!m_stage.GetEndFlag()) {
    m_stage.NextTurn();
    // The permit is used up when the timer is set, so the turns that pass during the 3 s set no
    // second one. While a box stands, the exchange is not reached and the permit is kept.
    if (!toyBox && std::exchange(boxGenAvail, false)) After(3s, [this] { BoxGen(); });
    ShowCounts();
    co_await Wait(kTurn);
  }
  view.endPopup.CustomShow(ui.dt.Format(kSummary, m_stage.PaidCount()));
}

void GameController::BoxGen() {
  toyBox = view.boxGenerator.AddChild("order_box", {0, 0}, view.boxGenerator.size).Add<ShopGame::ToyBox>();
  Pop(toyBox->node);
}

void GameController::EndGame() {
  After(0.5s, [this] {
    ended.Emit();
    playIng = false;
  });
}

void GameController::ShowCounts() {
  view.customer_LeftCount_Label.text = std::to_string(m_stage.GetSpareCustomerCount());
  view.servedText.text = std::to_string(m_stage.PaidCount());
}

}  // namespace quillmart
