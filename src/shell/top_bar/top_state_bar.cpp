/*
 * Keeps the bar's texts in step with the player's record and turns taps into requests. Each Update
 * method copies one value from the record into the view, and the constructor connects it to the
 * signals that announce a change. Taps on gold, chocolate and settings go out as signals for
 * others to act on.
 */
#include "shell/top_bar/top_state_bar.h"

#include "player/debug_player_manager.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr int kChocoTab = 0, kGoldTab = 1, kFuelTab = 2;

}  // namespace

// `view` is declared before `ui` and `player`, so it is built first. BuildView is static and takes
// the `ui` parameter, which keeps it off members that are not set yet.
TopStateBar::TopStateBar(Node& node, Ui& ui, DebugPlayerManager& player)
    : Component(node), view(BuildView(node, ui)), ui(ui), player(player) {
  // Connects one update to several signals, dropping whatever arguments they carry, and then runs
  // it once so that the bar is right before the first signal. `update` is copied because the
  // connections outlive this call.
  const auto follow = [this](void (TopStateBar::*update)(), auto&... signals) {
    (signals.Connect(*this, [this, update](auto...) { (this->*update)(); }), ...);
    (this->*update)();
  };
  follow(&TopStateBar::SetLvData, player.progress.levelChecked, player.progress.levelledUp);
  follow(&TopStateBar::UpdateGoldText, player.wallet.goldChanged);
  follow(&TopStateBar::UpdateChocoText, player.wallet.chocoChanged);
  follow(&TopStateBar::UpdateOilText, player.wallet.fuelChanged);
  follow(&TopStateBar::UpdateDecoPointText, player.town.changed, player.collection.changed);
  follow(&TopStateBar::UpdateRejectTicketText, player.wallet.rejectTicketsChanged);

  view.goldButton.tapped.Connect(*this, [this] { TouchCurrencyIcon(kGoldTab); });
  view.chocoButton.tapped.Connect(*this, [this] { TouchCurrencyIcon(kChocoTab); });
  view.oilButton.tapped.Connect(*this, [this] { TouchCurrencyIcon(kFuelTab); });
  view.settingButton.tapped.Connect(*this, [this] { settingsWanted.Emit(); });
}

void TopStateBar::UpdateGoldText() { view.gold.text.text = player.wallet.GoldText(); }
void TopStateBar::UpdateChocoText() { view.choco.text.text = std::to_string(player.data.chocoCount); }
void TopStateBar::UpdateOilText() { view.oil.text.text = std::to_string(player.data.fuel); }

void TopStateBar::UpdateRejectTicketText() {
  view.orderReject.text.text = std::to_string(player.data.rejectOrderTicketCount);
}

void TopStateBar::UpdateDecoPointText() {
  view.decoPoint.text.text = std::to_string(player.town.DecoPoints());
}

void TopStateBar::SetLvData() {
  const DT::LvData* lvData = ui.dt.FindLvData(player.data.userLv);
  // Without a row for the level, the bar keeps what it showed before.
  if (!lvData) return;
  view.lvText.text = std::to_string(lvData->Lv);
  view.expSlider.SetValue(lvData->ExpValue(player.data.exp));
  // Read back from the slider, so text and bar agree. The cast cuts off the fraction: 0.996 shows
  // as 99%, and 100% waits for a full bar.
  view.expText.text = fmt::format("{}%", int(view.expSlider.Value() * 100));
}

void TopStateBar::TouchCurrencyIcon(int value) {
  // Fuel has a tab number for this check alone; it is not emitted to the shop.
  if (value == kFuelTab) {
    ui.notices.ShowNoticePopup(NoticeId::NotAvailable);
  } else {
    shopTabWanted.Emit(value);
  }
}

}  // namespace quillmart
