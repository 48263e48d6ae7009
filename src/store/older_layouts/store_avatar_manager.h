#pragma once

#include <array>

#include "store/staff/pomi_ingame_controller.h"

namespace quillmart {

/// Up to three clerks, who come in at a door and walk right and then down to their posts.
class StoreAvatarManager : public Component {
 public:
  static constexpr int kPosts = 3;
  using Posts = std::array<Vec2, kPosts>;

  StoreAvatarManager(Node& node, Ui& ui, DebugPlayerManager& player, Vec2 door, const Posts& posts,
                     Vec2 clerkSize);

  /// Shows as many clerks as the record has, and walks them in a little later, the farthest first.
  void InitAvatarManager();
  /// One more clerk, and one more line of customers.
  void AvatarSlotUpgrade();
  /// With `linkOption`, the clerks before this one follow.
  void MoveAvatar(int index, bool linkOption) { StartRoutine(MoveAvatarPosition(index, linkOption)); }
  PomiIngameController& GetAvatar(int index) const { return *avatarList.at(index); }

 private:
  Routine MoveAvatarPosition(int index, bool linkOption);

  PlayerData& data;
  Posts avatarPositionList;
  std::vector<PomiIngameController*> avatarList;
};

}  // namespace quillmart
