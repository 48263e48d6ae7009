/*
 * Shows the current quest with its progress and reward, and lets the reward be claimed.
 * Construction, counting an event and the end of the reward popup all lead to ReloadUI, which
 * first lets SetQuest make a new quest where one is due and then redraws from the player's quests.
 */
#include "shell/rewards/quest_ui.h"

#include "player/debug_player_manager.h"
#include "shell/rewards/quest_reward_popup.h"
#include "shell/top_bar/reward_icons.h"

namespace quillmart {

QuestUI::QuestUI(Node& node, Ui& ui, DebugPlayerManager& player, QuestRewardPopup& questRewardPopup)
    : Component(node),
      ui(ui),
      player(player),
      questRewardPopup(questRewardPopup),
      view(BuildView(node, ui)),
      animator(node.Add<Animator>()) {
  DefineClips();
  view.tab.tapped.Connect(*this, [this] { TouchButton(); });
  view.rewardButton.tapped.Connect(*this, [this] { TouchGetRewardButton(); });
  ReloadUI();
}

void QuestUI::QuestCounting(QuestCountId id) {
  player.quests.QuestCount(id);
  ReloadUI();
}

void QuestUI::SetQuest() {
  // A running quest is kept until its reward flag is set, so calling this on each reload does not
  // restart it.
  if (player.quests.IsRunning() && !player.data.questRewardFlag) return;
  player.quests.MakeQuestType();
  player.quests.MakeQuestData();
}

void QuestUI::ReloadUI() {
  // Comes first, since the lines below read the quest and there may be none yet.
  SetQuest();
  const Quests& quests = player.quests;
  view.questText.text =
      ui.dt.Format(quests.FindQuestType().MtextID, quests.Target(), quests.Done(), quests.Target());
  view.progress.SetMaxValue(float(quests.Target()));
  view.progress.SetValue(float(quests.Done()));

  const DT::QuestData& reward = quests.FindQuestData();
  const auto code = RewardCode(reward.RewardType);
  FaceButton& button = view.rewardButton;
  button.icon.sprite = RewardIcons::SpriteOf(code);
  button.label.text =
      RewardText(ui.dt, code, reward.RewardValue, reward.RewardUnit).value_or(button.label.text);
  button.SetInteractable(quests.CheckQuestReward());
  view.doneMark.SetActive(quests.CheckQuestReward());
}

void QuestUI::TouchGetRewardButton() {
  if (!player.quests.GetQuestReward()) return;
  // The reload waits for the popup to end, because its SetQuest may replace the quest whose row is
  // read here.
  questRewardPopup.CustomShow(player.quests.FindQuestData(), Guard([this] { ReloadUI(); }));
}

}  // namespace quillmart
