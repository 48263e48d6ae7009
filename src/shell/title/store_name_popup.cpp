/*
 * Takes the store's name from a text entry, checks it, saves it and announces it through `named`.
 * The button and the entry's own submit both end in Confirm, so the same checks apply to either.
 */
#include "shell/title/store_name_popup.h"

#include "player/debug_player_manager.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr size_t kLongestName = 10;

}  // namespace

StoreNamePopup::StoreNamePopup(Node& node, Ui& ui, DebugPlayerManager& player)
    : PopupController(node, ui, {.title = TextId{101110}, .size = {1160, 1080}}),
      player(player),
      nicknameLabel(AddTextEntry(ui, body, "name_entry", TextId{101112}, {0, -130}, {880, 150})) {
  AddIcon(body, "icons/shop", {0, 290}, 220);
  AddLabel(ui, body, "message", TextId{101111}, {0, 70}, {940, 160}, theme::kBody);
  AddButton(ui, body, "ok", {0, -360}, {560, 160}, {.label = TextId{101113}}).tapped.Connect(*this, [this] {
    Confirm();
  });
  nicknameLabel.submitted.Connect(*this, [this] { Confirm(); });
}

void StoreNamePopup::CustomShow() {
  if (!player.data.storeName.empty()) return;
  Show();
  nicknameLabel.Focus();
}

void StoreNamePopup::Confirm() {
  // Trimmed before the checks, so a name of spaces counts as empty and outer spaces do not use up
  // the limit.
  const std::string name = Trimmed(nicknameLabel.Value());
  if (name.empty()) return ui.notices.ShowNoticePopup(NoticeId::StoreNameEmpty);
  // Counts UTF-16 units: ten Hangul syllables fit, but most emoji take two units each.
  if (Utf16Length(name) > kLongestName) return ui.notices.ShowNoticePopup(NoticeId::StoreNameTooLong);
  player.data.storeName.push_back(name);
  player.save.Save(player.data.storeName);
  Hide();
  // Comes last, so that listeners find the name already saved.
  named.Emit();
}

}  // namespace quillmart
