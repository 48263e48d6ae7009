/*
 * Walks the clerks from the door to their posts. They are all created hidden at the door;
 * InitAvatarManager shows those the record has and starts a chain of walks, while
 * AvatarSlotUpgrade sends a single new one.
 */
#include "store/older_layouts/store_avatar_manager.h"

#include "store/older_layouts/walking.h"

namespace quillmart {

StoreAvatarManager::StoreAvatarManager(Node& node, Ui& ui, DebugPlayerManager& player, Vec2 door,
                                       const Posts& posts, Vec2 clerkSize)
    : Component(node), data(player.data), avatarPositionList(posts) {
  for (int i = 0; i < kPosts; ++i) {
    Node& clerk = node.AddChild(fmt::format("post_clerk_{}", i + 1), door, clerkSize);
    avatarList.push_back(&clerk.Add<PomiIngameController>(ui, player));
    clerk.SetActive(false);
  }
}

void StoreAvatarManager::InitAvatarManager() {
  const int count = data.avatarCount;
  for (int i = 0; i < std::min(count, kPosts); ++i) avatarList[i]->node.SetActive(true);
  // The last clerk starts and each calls the one before: with 3 clerks, index 2 goes first, then
  // 1, then 0.
  if (count >= 1 && count <= kPosts) After(2s, [this, count] { MoveAvatar(count - 1, true); });
}

void StoreAvatarManager::AvatarSlotUpgrade() {
  const int count = data.customerSlotCount = ++data.avatarCount;
  if (count == 2 || count == 3) MoveAvatar(count - 1, false);
}

Routine StoreAvatarManager::MoveAvatarPosition(int index, bool linkOption) {
  Node& clerk = GetAvatar(index).node;
  clerk.SetActive(true);
  co_await WalkUntil(clerk, kRight * kFixedSpeed, avatarPositionList[index]);
  // The next clerk sets out once this one has finished the walk right, not when they reach the
  // post.
  if (linkOption && index > 0) MoveAvatar(index - 1, true);
  co_await WalkUntil(clerk, kDown * kFixedSpeed, avatarPositionList[index]);
}

}  // namespace quillmart
