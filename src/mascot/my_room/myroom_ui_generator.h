#pragma once

#include "mascot/my_room/costume_part_slot.h"
#include "shell/ui/lists.h"

namespace quillmart {

/// The category tabs and, under them, the pieces that the doll's clerk may wear: her own, and those that
/// nobody else has on. A tap on a piece puts it on the doll.
class MyroomUIGenerator : public Component {
 public:
  enum class Category { All, Hair, Face, Cloth, Shoes };

  MyroomUIGenerator(Node& node, Ui& ui, const DebugPlayerManager& player, PoMiController& pomiCon);

  /// Lists everything for a clerk as it is stored.
  void PrepareUI(const Packet::Avatar& stored);

 private:
  void TouchCategory(Category category);
  void AddSlots(const PieceKind& kind);
  void TouchCostumeSlot(CostumePartSlot& slot);
  void Equip(CostumePartSlot& slot);

  Ui& ui;
  const DebugPlayerManager& player;
  PoMiController& pomiCon;
  std::vector<Toggle*> tabs;
  ScrollView_H& costumePartSlotScrollView;
  Node& emptyNote;
  Packet::Avatar avatar;
  Handle<CostumePartSlot> selectSlot;
};

}  // namespace quillmart
