#pragma once

#include "player/operations/family.h"

namespace quillmart {

/// What a mail brings. The last three have the numbers of their `RewardCode`.
enum class PostReward { AD, Gold, Choco, Fuel };

/// The mails that wait to be taken, each a row [kind, value, unit, position] of `postList`.
class Mailbox : public Family {
 public:
  using Family::Family;

  static constexpr size_t kPositionColumn = 3;

  static bool Carries(PostReward type) { return type >= PostReward::Gold && type <= PostReward::Fuel; }

  /// Sends a mail, if mail carries that kind.
  void ProvidePostReward(PostReward type, int value, int unit);
  /// Grants the mail's reward and removes it; those behind it move up.
  void RecievePostReward(int index);
  void RecieveAllPostReward();

  Signal<> changed;

 private:
  void ResetPostListIndex();
};

}  // namespace quillmart
