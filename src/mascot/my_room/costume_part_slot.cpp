/*
 * Draws one owned piece and raises or lowers its card on request. A tap just emits `touched`;
 * calling Lift or PutBack is left to the listener. Both go through MoveTo, whose single job tells
 * that the card is moving and runs the closing step when the time is up.
 */
#include "mascot/my_room/costume_part_slot.h"

#include "engine/motion/tween.h"

namespace quillmart {
namespace {

constexpr TextId kInUse{105060};
constexpr float kLiftHeight = 22;

}  // namespace

CostumePartSlot::CostumePartSlot(Node& node, Ui& ui, const DebugPlayerManager& player,
                                 const Packet::Avatar& stored, const PieceKind& kind, int costumeIndex)
    : Component(node),
      kind(kind),
      costumeIndex(costumeIndex),
      card(AddBox(node, "card", {0, 0}, kSize, theme::kSlot.Filled(theme::kWhite)).node),
      selectImage(AddBox(card, "on_doll", {0, 0}, kSize, theme::kSelection.Rounded(36)).node) {
  const int costumeId = kind.Owned(player, stored.avatarType).at(costumeIndex);
  const DT::CostumeData& row = kind.Row(ui.dt, stored.avatarType, costumeId);
  AddImage(card, "thumbnail", kind.Thumb(ui, stored.avatarType, costumeId), {0, 34}, {180, 180});
  AddIcon(card, ui.resources.GetToyRarity(row.Rarity), {-82, 102}, 64);
  AddIcon(card, kind.statIcon, {-74, -92}, 56);
  AddLabel(ui, card, "stat", kind.StatText(ui.dt, row.Stat), {32, -92}, {146, 52}, theme::kSmall);
  // Decided once, from the clerk as stored at this moment, so a slot built before a save keeps its
  // old mark.
  if (kind.WornBy(stored) == costumeIndex) {
    inUseImage = &AddBox(card, "in_use", {0, -30}, {176, 62}, theme::kPill.Filled(theme::kMint.base)).node;
    AddLabel(ui, *inUseImage, "label", kInUse, {0, 1}, {150, 46}, theme::kSmall.Sized(36));
  }
  MakeButton(ui, node).tapped.Connect(*this, [this] {
    if (!playing.IsRunning()) touched.Emit();
  });
}

void CostumePartSlot::Lift() {
  if (inUseImage) inUseImage->SetActive(false);
  MoveTo(kLiftHeight, 0.2s, [this] { lifted.Emit(); });
}

void CostumePartSlot::PutBack() {
  // The mark waits until the card is down, whereas Lift hides it at once.
  MoveTo(0, 0.15s, [this] {
    if (inUseImage) inUseImage->SetActive(true);
  });
}

void CostumePartSlot::MoveTo(float y, Seconds length, Action end) {
  tween::MoveY(card, y, length).Eased(Ease::OutBack);
  // Stopping the old job also drops its closing step, so a PutBack during the 0.2s rise keeps
  // `lifted` from being emitted.
  playing.Stop();
  playing = After(length, std::move(end));
}

}  // namespace quillmart
