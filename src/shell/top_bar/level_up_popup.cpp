/*
 * Runs the popup that marks a new level. The constructor ties the progress signal to CustomShow
 * and the collect button to CustomHide. CustomShow fills the view from the level's data row and
 * books the tickets at once, so the button merely closes the popup.
 */
#include "shell/top_bar/level_up_popup.h"

#include "player/debug_player_manager.h"
#include "shell/ui/effects.h"

namespace quillmart {

LevelUpPopup::LevelUpPopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : PopupController(
          node, ui,
          {.title = TextId{101021}, .size = {1060, 1080}, .hasCloseButton = false, .position = {0, -220}}),
      player(player),
      view(BuildView()) {
  player.progress.levelledUp.Connect(*this, [this] { CustomShow(); });
  view.collect.tapped.Connect(*this, [this] { CustomHide(); });
}

void LevelUpPopup::CustomShow() {
  Show();
  ui.effects.PlaySound(EffectType::LevelUp);
  ShowConfetti(body, {0, 700});
  const DT::LvData& lvData = *ui.dt.FindLvData(player.data.userLv);
  if (lvData.Lv == 2) player.countries.BuildNewBuilding();
  view.levelText.text = std::to_string(lvData.Lv);

  // From some level on, every toy is unlocked already.
  const DT::LvData* before = ui.dt.FindLvData(lvData.Lv - 1);
  // A row that shares its ID with the level below brings no new toy. With no row below, the ID
  // counts as new, but it must still be in the toy table.
  const bool unlocks = (!before || before->ID != lvData.ID) && ui.dt.tables.dicToy.Contains(lvData.ID);
  view.unLockedToy.sprite = unlocks ? ui.ToySprite(lvData.ID) : "icons/trophy";
  view.unLockedSlot.Find("caption")->Get<Text>()->text =
      ui.dt.GetMtext(unlocks ? TextId{101023} : TextId{101024});
  // The popup may be closed within these 0.3 seconds, so the card asks IsShown() before it
  // appears.
  After(0.3s, [this] {
    view.unLockedSlot.SetActive(IsShown());
    Pop(view.unLockedSlot);
  });
  player.wallet.AddRejectOrderTicket(kRejectTickets);
}

void LevelUpPopup::CustomHide() {
  view.unLockedSlot.SetActive(false);
  Hide();
}

}  // namespace quillmart
