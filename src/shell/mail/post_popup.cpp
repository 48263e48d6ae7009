/*
 * Shows the record's mails as rows and pays one out when its button is tapped. The list of rows
 * runs parallel to the record's `postList`, so a row's place is the index of its mail. Both must
 * shrink together, and the rows are built anew at each opening.
 */
#include "shell/mail/post_popup.h"

#include "player/debug_player_manager.h"
#include "shell/mail/post_list_slot.h"
#include "shell/top_bar/reward_icons.h"

namespace quillmart {
namespace {

constexpr size_t kLeastRows = 5;

}  // namespace

PostPopup::PostPopup(Node& node, Ui& ui, DebugPlayerManager& player, RewardIcons& icons)
    : ListPopup(node, ui, TextId{102120}, kLeastRows),
      player(player),
      icons(icons),
      emptyNote(AddLabel(ui, body, "no_mail", TextId{102121}, list.node.position, {700, 160},
                         theme::kNote.Sized(50))) {}

void PostPopup::CustomShow() {
  Show();
  list.RemoveSlot();
  slotList.clear();
  for (const IntList& entry : player.data.postList) {
    Node& row = *slotList.emplace_back(&list.AddSlot("mail"));
    // The reference is to the node itself and not to its place in the vector, so it holds while
    // the vector grows.
    row.Add<PostListSlot>(ui, entry).takeButton.tapped.Connect(row, [this, &row] { TouchGetReward(row); });
  }
  // Three mails get two empty rows; five or more get none.
  for (size_t rows = slotList.size(); rows < kLeastRows; ++rows) AddEmptySlot();
  ResetIndex();
}

void PostPopup::CustomHide() {
  Hide();
  list.RemoveSlot();
  slotList.clear();
}

void PostPopup::AddEmptySlot() {
  Node& row = list.AddSlot("empty_mail").Add<Box>(theme::kWell).node;
  AddIcon(row, "icons/mail", {-445, 0}, 120).node.alpha = 0.25f;
}

void PostPopup::TouchGetReward(Node& row) {
  // The index is looked up at the tap, since earlier rows may have gone since this one was made.
  const auto place = std::ranges::find(slotList, &row);
  const int index = int(place - slotList.begin());
  // The kind is read before the mailbox handles the entry, because the index may then stand for
  // another mail.
  const auto kind = PostReward(player.data.postList.at(index)[0]);
  player.mail.RecievePostReward(index);
  if (Mailbox::Carries(kind)) icons.Burst(RewardCode(kind), row.WorldPosition());

  slotList.erase(place);
  row.Destroy();
  // One empty row replaces the mail, so the number of rows stays the same.
  AddEmptySlot();
  ResetIndex();
}

void PostPopup::ResetIndex() {
  for (size_t i = 0; i < slotList.size(); ++i) slotList[i]->Rename(fmt::format("mail_{}", i));
  emptyNote.node.SetActive(slotList.empty());
}

}  // namespace quillmart
