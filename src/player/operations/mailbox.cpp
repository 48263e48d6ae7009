/*
 * Each change to the waiting rewards in `data.postList` ends in `ResetPostListIndex`, which
 * renumbers the rows, saves them and signals.
 */
#include "player/operations/mailbox.h"

#include "player/debug_player_manager.h"

namespace quillmart {

void Mailbox::ProvidePostReward(PostReward type, int value, int unit) {
  if (Carries(type)) data.postList.push_back({int(type), value, unit, 0});
  ResetPostListIndex();
}

void Mailbox::RecievePostReward(int index) {
  if (index < 0 || index >= std::ssize(data.postList)) return;
  // Copied before the erase, because the grant below still reads the row.
  const IntList mail = data.postList[index];
  data.postList.erase(data.postList.begin() + index);
  player.wallet.Grant(RewardCode(mail[0]), mail[1], mail[2]);
  ResetPostListIndex();
}

void Mailbox::RecieveAllPostReward() {
  // The exchange empties the list before the first grant, so the loop walks a detached copy.
  for (const IntList& mail : std::exchange(data.postList, {}))
    player.wallet.Grant(RewardCode(mail[0]), mail[1], mail[2]);
  ResetPostListIndex();
}

void Mailbox::ResetPostListIndex() {
  for (int position = 0; IntList & mail : data.postList) mail.at(kPositionColumn) = position++;
  save.Save(data.postList);
  changed.Emit();
}

}  // namespace quillmart
