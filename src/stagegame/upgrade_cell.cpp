/*
 * Builds one upgrade card of the stage game and applies the upgrade when its button is tapped. The
 * type number of the upgrade row picks what a tap raises: a field of the player's record or the
 * number of clerk slots. The level is kept in the cell itself, starts at 1 and is written into the
 * title after each upgrade that took effect.
 */
#include "stagegame/upgrade_cell.h"

#include "shell/ui/common_texts.h"
#include "shell/ui/effects.h"
#include "store/older_layouts/store_avatar_manager.h"

namespace quillmart {
namespace {

constexpr int kClerkSlots = 1, kSpeed = 2, kShowcaseCharge = 6;

}  // namespace

UpgradeCell::UpgradeCell(Node& node, Ui& ui, const DT::StoreUpgrade& storeUpgrade, PlayerData& data,
                         StoreAvatarManager& clerks)
    : Component(node),
      ui(ui),
      storeUpgrade(storeUpgrade),
      data(data),
      clerks(clerks),
      title(AddText(node, "upgrade_title", {0, 108}, {node.size.x - 36, 56}, theme::kLabel.Sized(44))),
      button(AddButton(ui, node, "upgrade", {0, -86}, {node.size.x - 70, 108},
                       {theme::kSun, texts::kFree, "icons/upgrade"})) {
  node.Add<Box>(theme::kCard);
  AddLabel(ui, node, "description", TextId{storeUpgrade.DescTextID}, {0, 28}, {node.size.x - 40, 100},
           theme::kNote.Sized(38));
  button.tapped.Connect(*this, [this] { Upgrade(); });
  SetTitle();
}

// A type that matches no branch, or clerk slots already at `kPosts`, returns before the level and
// title change.
void UpgradeCell::Upgrade() {
  if (storeUpgrade.Type == kShowcaseCharge) {
    data.showcaseChargeValue += 0.001f;
  } else if (storeUpgrade.Type == kSpeed) {
    data.speed += 1;
  } else if (storeUpgrade.Type == kClerkSlots && lv < StoreAvatarManager::kPosts) {
    clerks.AvatarSlotUpgrade();
  } else {
    return;
  }
  ++lv;
  SetTitle();
  Pop(title.node);
  // Clerk slots are the one type with a ceiling here. Levels count from 1, so `kPosts` - 1
  // upgrades reach it and the button then locks.
  if (storeUpgrade.Type == kClerkSlots && lv == StoreAvatarManager::kPosts) {
    button.label.text = ui.dt.GetMtext(texts::kMax);
    button.SetInteractable(false);
  }
}

void UpgradeCell::SetTitle() { title.text = ui.dt.Format(storeUpgrade.TitleTextID, lv); }

}  // namespace quillmart
