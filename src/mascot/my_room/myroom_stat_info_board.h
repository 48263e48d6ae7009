#pragma once

#include "mascot/my_room/piece_kind.h"
#include "mascot/my_room/stamina_slot.h"

namespace quillmart {

/// The three pieces that an avatar wears, each beside the stat that it gives.
class MyroomStatInfoBoard : public Component {
 public:
  static constexpr Vec2 kSize{530, 700};

  MyroomStatInfoBoard(Node& node, Ui& ui, const DebugPlayerManager& player);

  void SetData(const Packet::Avatar& avatar);

 private:
  struct Line {
    const PieceKind& kind;
    Image& thumnailImage;
    Text& statText;
  };

  void ShowHearts(int stamina, int staminaMax);

  Ui& ui;
  const DebugPlayerManager& player;
  std::vector<Line> lines;
  std::vector<StaminaSlot*> staminaSlotList;
};

}  // namespace quillmart
