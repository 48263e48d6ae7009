/*
 * Gives a page a player of its own and shows that player's notices as popups.
 */
#include "scenes/developer/practice_player.h"

#include "engine/io/key_value_store.h"

namespace quillmart {

DebugPlayerManager& AddPracticePlayer(Node& page, Game& game) {
  auto& store = page.Add<KeyValueStore>(game.options.dataFolder / "practice.sqlite");
  // Frozen before the player gets it, so loading already works on the frozen store.
  store.Freeze();
  auto& player = page.Add<DebugPlayerManager>(store, game.dt);
  player.Load();
  player.noticeRaised.Connect(page, [&game](NoticeId id, const std::vector<std::string>& arguments) {
    game.ui.notices.ShowNoticePopup(id, arguments);
  });
  return player;
}

}  // namespace quillmart
