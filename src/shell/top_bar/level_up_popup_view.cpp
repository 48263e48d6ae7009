/*
 * Builds the popup's fixed scenery and hands back the four parts that change later. The right-hand
 * card is left blank and inactive, and CustomShow fills it in for each level.
 */
#include "shell/top_bar/level_up_popup.h"
#include "shell/ui/doll.h"
#include "shell/ui/effects.h"

namespace quillmart {
namespace {

// The child names matter: BuildView finds the card's "icon" and CustomShow its "caption", so
// renaming either breaks the lookup.
Node& AddRewardCard(Ui& ui, Node& parent, std::string name, float x, std::string icon, const Words& caption) {
  Node& card = AddBox(parent, std::move(name), {x, -120}, {340, 280}, theme::kCard).node;
  AddIcon(card, std::move(icon), {0, 42}, 164);
  AddLabel(ui, card, "caption", caption, {0, -82}, {300, 60});
  return card;
}

}  // namespace

LevelUpPopup::View LevelUpPopup::BuildView() {
  Doll& pomi = body.AddChild("pomi", {0, 815}, {600, 750}).Add<Doll>(0);
  pomi.SetMood(ClerkMood::Limpid);
  pomi.node.SendToBack();
  // Sent to the back after the doll, so these rays end up behind her too.
  AddRays(body, {0, 760}, 1300).SendToBack();

  AddRays(body, {0, 285}, 420);
  Node& rim = AddBox(body, "rim", {0, 285}, {250, 250}, theme::Tile(theme::kSun, theme::kFullyRound)).node;
  Node& badge = AddIcon(rim, "icons/level_badge", {0, 2}, 224).node;
  AddLabel(ui, badge, "caption", TextId{101020}, {0, 50}, {100, 50}, theme::kBadgeText);
  // The outer sparkles are larger: x of -240 and 245 gives 72, while -200 and 210 gives 44.
  for (const Vec2 at : {Vec2{-240, 330}, Vec2{-200, 220}, Vec2{210, 360}, Vec2{245, 250}}) {
    AddIcon(body, "effects/sparkle", at, std::abs(at.x) > 220 ? 72 : 44).tint = theme::kSun.shade;
  }

  AddLabel(ui, body, "rewards", TextId{101022}, {0, 82}, {280, 70}, theme::kAmount);
  for (const float x : {-290.f, 290.f}) AddBox(body, "rule", {x, 82}, {260, 8}, theme::kWell);
  AddRewardCard(ui, body, "tickets", -190, "icons/reject_ticket", fmt::format("+{}", kRejectTickets));
  // Both sprite and caption stay empty here, since they depend on the level reached.
  Node& slot = AddRewardCard(ui, body, "unlocked", 190, "", "");
  slot.SetActive(false);
  return {
      .levelText = AddText(badge, "new_level", {0, -20}, {150, 110}, theme::kTitle.Sized(96)),
      .unLockedSlot = slot,
      .unLockedToy = *slot.Find("icon")->Get<Image>(),
      .collect = AddButton(ui, body, "collect", {0, -385}, {480, 156}, {.label = texts::kCollect}),
  };
}

}  // namespace quillmart
