/*
 * Builds three rows, one for each piece a clerk wears, and a fixed set of eight heart slots. The
 * constructor creates the nodes once and keeps references to them. SetData then only rewrites
 * sprites and texts and hands the stamina to ShowHearts, so it can run again for another outfit.
 */
#include "mascot/my_room/myroom_stat_info_board.h"

namespace quillmart {
namespace {

constexpr TextId kStamina{505};
constexpr int kMostHearts = 8;
constexpr float kHeartPitch = 76;
/// The hearts lie on the floor in front of the doll.
constexpr Vec2 kHeartsCenter{-665, -670};

}  // namespace

MyroomStatInfoBoard::MyroomStatInfoBoard(Node& node, Ui& ui, const DebugPlayerManager& player)
    : Component(node), ui(ui), player(player) {
  node.Add<Box>(theme::kSlot.Rounded(48));
  float y = 222;
  for (const PieceKind* kind : kPieceKinds) {
    Node& tile = AddBox(node, "worn_tile", {-144, y}, {190, 196}, theme::kCard).node;
    AddLabel(ui, node, "stat_name", kind->statName, {108, y + 48}, {270, 56},
             theme::kLabel.Colored(theme::kSoftInk).Aligned(Align::Left));
    AddIcon(node, kind->statIcon, {6, y - 34}, 72);
    lines.push_back({*kind, AddImage(tile, fmt::format("worn_{}", kind->name), "", {0, 4}, {160, 160}),
                     AddText(node, fmt::format("{}_stat", kind->name), {152, y - 34}, {196, 70},
                             theme::kAmount.Aligned(Align::Left))});
    y -= 218;
  }
  for (int i = 0; i < kMostHearts; ++i)
    staminaSlotList.push_back(&node.AddChild("stamina_slot", kHeartsCenter, {72, 72}).Add<StaminaSlot>());
}

void MyroomStatInfoBoard::SetData(const Packet::Avatar& avatar) {
  for (const auto& [kind, thumnailImage, statText] : lines) {
    // The record holds a position in the owned list, not a costume id, so the id has to be looked
    // up before the stat and the thumbnail.
    const int costumeId = kind.Owned(player, avatar.avatarType).at(kind.WornBy(avatar));
    const int stat = kind.Row(ui.dt, avatar.avatarType, costumeId).Stat;
    thumnailImage.sprite = kind.Thumb(ui, avatar.avatarType, costumeId);
    // The address identifies the kind. Cloth needs its own branch because its text combines the
    // current stamina with the stat.
    statText.text =
        &kind == &kCloth ? ui.dt.Format(kStamina, avatar.stamina, stat) : kind.StatText(ui.dt, stat);
  }
  ShowHearts(avatar.stamina, player.staff.GetStaminaMax(avatar));
}

void MyroomStatInfoBoard::ShowHearts(int stamina, int staminaMax) {
  // A change of clothes may leave more stamina than the maximum, as on the shop floor's counter.
  const int hearts = std::clamp(std::max(stamina, staminaMax), 1, kMostHearts);
  for (int i = 0; i < kMostHearts; ++i) {
    StaminaSlot& slot = *staminaSlotList[i];
    // Centres the visible hearts: with 3 of them, x is -741, -665 and -589.
    slot.node.position.x = kHeartsCenter.x + kHeartPitch * (float(i) - float(hearts - 1) / 2);
    // With stamina 2 and maximum 5, slots 0 and 1 are charged, 2 to 4 are outlines and 5 to 7 are
    // hidden.
    if (i >= hearts) {
      slot.Empty();
    } else {
      i < stamina ? slot.Charge() : slot.NonCharge();
    }
  }
}

}  // namespace quillmart
