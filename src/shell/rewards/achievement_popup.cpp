/*
 * Fills a list popup with one slot for each kind in the player's list, anew at each opening, and
 * empties it on closing. The slots then follow the achievement book themselves.
 */
#include "shell/rewards/achievement_popup.h"

#include "player/debug_player_manager.h"
#include "shell/main_scene/progress_link.h"
#include "shell/rewards/achievement_list_slot.h"

namespace quillmart {
namespace {

constexpr int kClosingStep = 13;

}  // namespace

AchievementPopup::AchievementPopup(Node& node, Ui& ui, DebugPlayerManager& player, RewardIcons& icons,
                                   const ProgressLink& progress)
    : ListPopup(node, ui, TextId{102110}, 6.4f), player(player), icons(icons), progress(progress) {}

void AchievementPopup::CustomShow() {
  Show();
  // Without this, rows left from a showing that did not end in CustomHide would appear twice.
  list.RemoveSlot();
  for (const int type : player.data.achievementIdList) {
    list.AddSlot(fmt::format("achievement_{}", type))
        .Add<AchievementListSlot>(ui, player.achievements, icons, Achievement(type));
  }
}

void AchievementPopup::CustomHide() {
  Hide();
  list.RemoveSlot();
  progress.TutorialIndex(kClosingStep);
}

// Asks the book and not the slots, so it also answers while the popup is closed; an empty list
// gives false.
bool AchievementPopup::HasReadyReward() const {
  return std::ranges::any_of(player.data.achievementIdList, [&book = player.achievements](int type) {
    return book.IsReadyAchivementReward(book.CurrentRow(Achievement(type)));
  });
}

}  // namespace quillmart
