/*
 * Fills a scrolling list with costume pieces by category and passes a chosen piece on to the doll.
 * PrepareUI stores the clerk and opens the full list, and each tab tap rebuilds it through
 * TouchCategory and AddSlots. A tap on a slot lifts it, its lifted signal leads to Equip, and the
 * controller's changed signal then makes the listed slots show the new outfit. The list is
 * filtered by the stored clerk, not by what the doll is trying on.
 */
#include "mascot/my_room/myroom_ui_generator.h"

namespace quillmart {
namespace {

struct Tab {
  const char* name;
  TextId label;
};
/// By `Category`.
constexpr std::array<Tab, 5> kTabs{{{"tab_all", TextId{105061}},
                                    {"tab_hair", TextId{105062}},
                                    {"tab_face", TextId{105063}},
                                    {"tab_cloth", TextId{105064}},
                                    {"tab_shoes", TextId{105065}}}};
constexpr TextId kFacesComeWithHair{105066};

constexpr int kEmptyEntries = 6;
constexpr Vec2 kListSize{1340, 680};

ScrollView_H& AddList(Node& parent) {
  Node& well = AddBox(parent, "well", {0, -870}, kListSize + Vec2{30, 30}, theme::kWell).node;
  return well.AddChild("costume_list", {0, 0}, kListSize)
      .Add<ScrollView_H>(CostumePartSlot::kSize, Vec2{22, 44}, 2);
}

}  // namespace

MyroomUIGenerator::MyroomUIGenerator(Node& node, Ui& ui, const DebugPlayerManager& player,
                                     PoMiController& pomiCon)
    : Component(node),
      ui(ui),
      player(player),
      pomiCon(pomiCon),
      costumePartSlotScrollView(AddList(node)),
      emptyNote(
          AddLabel(ui, node, "empty_note", kFacesComeWithHair, {0, -870}, {1100, 200}, theme::kBody).node) {
  auto& group = node.Add<ToggleGroup>();
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    // Tab i sits 276 * (i - 2) from the middle, so the five centres are -552, -276, 0, 276 and
    // 552. The same index is cast to Category, so the order of kTabs must match the enum.
    Toggle& tab = AddChoice(ui, node, kTabs[i].name, {276 * (i - 2), -432}, {262, 128}, kTabs[i].label);
    group.Add(tab);
    tabs.push_back(&tab);
    tab.tapped.Connect(*this, [this, &ui, i] {
      ui.effects.PlaySound(EffectType::ChangePage);
      TouchCategory(Category(i));
    });
  }
}

void MyroomUIGenerator::PrepareUI(const Packet::Avatar& stored) {
  avatar = stored;
  TouchCategory(Category::All);
}

void MyroomUIGenerator::TouchCategory(Category category) {
  tabs[size_t(category)]->SetOn(true);
  costumePartSlotScrollView.RemoveSlot();
  const bool all = category == Category::All;
  // Face has no slots of its own, because putting on hair sets the face as well. That tab shows
  // the note over the empty entries instead.
  if (all || category == Category::Hair) AddSlots(kHair);
  if (all || category == Category::Cloth) AddSlots(kCloth);
  if (all || category == Category::Shoes) AddSlots(kShoes);
  for (int i = 0; i < kEmptyEntries; ++i) costumePartSlotScrollView.AddSlot("empty_entry");
  emptyNote.SetActive(category == Category::Face);
}

void MyroomUIGenerator::AddSlots(const PieceKind& kind) {
  for (int i = 0; i < std::ssize(kind.Owned(player, avatar.avatarType)); ++i) {
    // Skips a piece only if another clerk wears it and this one does not. The position i, not the
    // costume id, is what gets compared and later equipped, so a skipped piece must not shift the
    // count.
    if (!Wardrobe::CheckEquipCurrentAvatar(avatar, kind.part, i) &&
        player.wardrobe.CheckEquipSomeoneAvatar(kind.part, i, avatar))
      continue;
    auto& slot = costumePartSlotScrollView.AddSlot(fmt::format("{}_{}", kind.name, i))
                     .Add<CostumePartSlot>(ui, player, avatar, kind, i);
    slot.ShowDoll(pomiCon.GetAvartar());
    pomiCon.changed.Connect(slot, [this, &slot] { slot.ShowDoll(pomiCon.GetAvartar()); });
    slot.touched.Connect(*this, [this, &slot] { TouchCostumeSlot(slot); });
    slot.lifted.Connect(*this, [this, &slot] { Equip(slot); });
  }
}

void MyroomUIGenerator::TouchCostumeSlot(CostumePartSlot& slot) {
  // The selection is cleared before the old slot is put back. Tapping the lifted slot again
  // therefore just lowers it, while tapping another lowers the first and lifts the second.
  const Handle<CostumePartSlot> before = std::exchange(selectSlot, {});
  if (before) before->PutBack();
  if (before.Get() == &slot) return;
  selectSlot = slot;
  slot.Lift();
}

/// A piece that the doll already has on just stays lifted, until the next tap.
void MyroomUIGenerator::Equip(CostumePartSlot& slot) {
  if (slot.kind.WornBy(pomiCon.GetAvartar()) == slot.costumeIndex) return;
  pomiCon.ChangeAvartarData(slot.kind, slot.costumeIndex);
  // Once the piece is on, nothing stays selected, so the next tap on this slot lifts it afresh
  // instead of being taken as a second tap.
  selectSlot = {};
  slot.PutBack();
}

}  // namespace quillmart
