#pragma once

#include "mascot/my_room/pomi_controller.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// An owned piece in the costume list. Selected, it rises out of its row.
class CostumePartSlot : public Component {
 public:
  static constexpr Vec2 kSize{250, 290};

  /// `stored` is the clerk as last saved, which the in-use mark follows.
  CostumePartSlot(Node& node, Ui& ui, const DebugPlayerManager& player, const Packet::Avatar& stored,
                  const PieceKind& kind, int costumeIndex);

  /// Rings the piece if the doll has it on.
  void ShowDoll(const Packet::Avatar& doll) { selectImage.SetActive(kind.WornBy(doll) == costumeIndex); }
  void Lift();
  void PutBack();

  const PieceKind& kind;
  const int costumeIndex;  ///< Its position among the owned pieces of its kind.

  Signal<> touched;  ///< Not while it moves.
  Signal<> lifted;   ///< It has risen, and is still selected.

 private:
  void MoveTo(float y, Seconds length, Action end);

  Node& card;
  Node& selectImage;
  Node* inUseImage = nullptr;  ///< Only the worn piece has one. It hides while that is lifted.
  Job playing;
};

}  // namespace quillmart
