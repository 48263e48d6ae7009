/*
 * Builds the room once and returns references to its parts. Whatever needs a clerk hangs under
 * `controls`, so ReSettingUI can swap it for the note with two switches. The doll stays outside
 * and is not hidden with them, and the country picker belongs to `popups` instead of the room.
 */
#include "mascot/my_room/my_room_logic.h"

namespace quillmart {
namespace {

constexpr TextId kTitle{105068};
constexpr TextId kHireFirst{105069};
constexpr TextId kSave{105070};
constexpr TextId kRevert{105071};
constexpr TextId kPickerTitle{105072};

// Shared by the stat board and the two outfit buttons, so a change moves the whole column.
constexpr float kColumnX = 425;

}  // namespace

MyRoomLogic::View MyRoomLogic::BuildView(Ui& ui, Node& node, const DebugPlayerManager& player, Node& popups) {
  AddBackdrop(node, "room/backdrop");
  AddRibbon(ui, node, kTitle, FromTopLeft({720, 140}), 940);
  auto& doll = node.AddChild("doll", FromTopLeft({480, 997}), {716, 895}).Add<PoMiController>(ui, player);

  Node& note =
      AddBox(node, "no_staff_note", FromTopLeft({720, 2000}), {1160, 360}, theme::kSlot.Rounded(48)).node;
  AddLabel(ui, note, "text", kHireFirst, {0, 4}, {1020, 280}, theme::kBody);

  Node& controls = node.AddChild("controls");
  // The note starts visible and the controls hidden, so a room without staff is right before
  // ReSettingUI has done anything.
  controls.SetActive(false);
  // Filled by position in the order of View's fields. Revert and save have the same type, so
  // swapping them would compile and exchange what they do.
  return {doll,
          note,
          controls,
          controls.AddChild("clerks", FromTopLeft({720, 370})).Add<AvatarSelectUI>(ui, player),
          controls.AddChild("stat_board", {kColumnX, 420}, MyroomStatInfoBoard::kSize)
              .Add<MyroomStatInfoBoard>(ui, player),
          controls.AddChild("wardrobe").Add<MyroomUIGenerator>(ui, player, doll),
          AddButton(ui, controls, "revert_outfit", {kColumnX, -46}, {460, 144},
                    {theme::kSky, kRevert, "icons/revert"}),
          AddButton(ui, controls, "save_outfit", {kColumnX, -216}, {460, 156},
                    {theme::kCoral, kSave, "icons/check"}),
          popups.AddChild("clerk_country_popup").Add<CountryPicker>(ui, kPickerTitle)};
}

}  // namespace quillmart
