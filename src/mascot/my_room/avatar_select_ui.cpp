/*
 * Offers a toggle for each floor of a building and a button with that building's flag and name.
 * The toggles are made once; SetToggleUI then refreshes them from the stored staff. A tapped
 * toggle only reports its index, and the listener decides what to show.
 */
#include "mascot/my_room/avatar_select_ui.h"

#include "store/world/country_cell.h"

namespace quillmart {

AvatarSelectUI::AvatarSelectUI(Node& node, Ui& ui, const DebugPlayerManager& player)
    : Component(node),
      countryButton(AddButton(ui, node, "clerk_country", {-470, 0}, {420, 150},
                              {.tone = theme::kSky, .icon = CountryFlag(1)})),
      ui(ui),
      player(player) {
  auto& group = node.Add<ToggleGroup>();
  for (int i = 0; i < kFloorsPerBuilding; ++i) {
    Toggle& toggle =
        AddChoice(ui, node, fmt::format("clerk_toggle_{}", i + 1), {-140 + 184 * i, 0}, {168, 168}, "");
    group.Add(toggle);
    entries.push_back({toggle, AddImage(toggle.node, "portrait", "", {0, 8}, {140, 140})});
    AddLabel(ui, toggle.node, "floor", std::to_string(i + 1), {56, -52}, {56, 56},
             theme::kBadgeText.Sized(48));
    toggle.tapped.Connect(*this, [this, i] { toggleTouched.Emit(i); });
  }
}

void AvatarSelectUI::SetToggleUI(int toggleIndex) {
  countryButton.icon.sprite = CountryFlag(buildingGroupID);
  countryButton.label.text = ui.dt.GetMtext(ui.dt.FindBuildingData(buildingGroupID)->MtextID);
  for (int i = 0; i < std::ssize(entries); ++i) {
    // Toggles count from 0 and floors from 1, so toggle 0 asks for the clerk of floor 1.
    const std::optional<Packet::Avatar> clerk = player.staff.GetAvatarPacket(buildingGroupID, i + 1);
    entries[i].toggle.node.SetActive(clerk.has_value());
    if (!clerk) continue;
    // WornBy gives a position among the owned pieces, not a costume id. With owned ids 4, 9 and
    // 12, a worn position of 1 means id 9.
    const int hair = kHair.Owned(player, clerk->avatarType).at(kHair.WornBy(*clerk));
    entries[i].portrait.sprite = kHair.Thumb(ui, clerk->avatarType, hair);
  }
  entries.at(toggleIndex).toggle.SetOn(true);
}

}  // namespace quillmart
