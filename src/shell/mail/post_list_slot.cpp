/*
 * Dresses one row of the post box from a record entry of kind, value and unit. The take button is
 * made here but connected by PostPopup. An entry with fewer than three numbers throws at the `at`
 * calls.
 */
#include "shell/mail/post_list_slot.h"

#include "player/operations/mailbox.h"
#include "shell/rewards/list_popup.h"
#include "shell/top_bar/reward_icons.h"

namespace quillmart {

PostListSlot::PostListSlot(Node& node, Ui& ui, const std::vector<int>& entry)
    : Component(node),
      takeButton(AddButton(ui, node, "take", {405, 2}, {270, 140}, {.label = texts::kCollect})) {
  const auto kind = PostReward(entry.at(0));
  const int value = entry.at(1), unit = entry.at(2);
  const DT::Post& post = ui.dt.FindPost(int(kind));
  ListPopup::DressRow(node, Mailbox::Carries(kind) ? RewardIcons::SpriteOf(RewardCode(kind)) : "icons/video");

  // An ad mail has a single text with the value in its title, and returns before the subject and
  // message are added.
  if (kind == PostReward::AD) {
    AddLabel(ui, node, "ad_text", ui.dt.Format(post.TitleTextID, value), {-40, 4}, {580, 180},
             theme::kBody.Aligned(Align::Left));
    return;
  }
  // The unit matters for gold alone; other kinds show the plain value.
  const std::string amount =
      kind == PostReward::Gold ? ui.dt.GetGoldPriceText(value, unit) : std::to_string(value);
  AddLabel(ui, node, "subject", ui.dt.GetMtext(post.TitleTextID), {-40, 62}, {580, 66},
           theme::kAmount.Sized(50).Aligned(Align::Left));
  AddLabel(ui, node, "message", ui.dt.Format(post.DescTextID, amount), {-40, -34}, {580, 110},
           theme::kNote.Aligned(Align::Left));
}

}  // namespace quillmart
