#pragma once

#include "mascot/my_room/piece_kind.h"
#include "shell/ui/doll.h"

namespace quillmart {

/// The doll that is being dressed. It wears a working copy of a clerk, so nothing is kept until that is
/// saved.
class PoMiController : public Component {
 public:
  PoMiController(Node& node, Ui& ui, const DebugPlayerManager& player);

  void SetAvartarData(const Packet::Avatar& avatar);
  const Packet::Avatar& GetAvartar() const { return workingCopy; }
  /// Puts on the owned piece at that position.
  void ChangeAvartarData(const PieceKind& kind, int position);
  /// A moment of delight.
  void Cheer(ClerkMood mood);

  Signal<> changed;  ///< The clerk or the outfit.

 private:
  void ShowPoMi();

  Ui& ui;
  const DebugPlayerManager& player;
  Doll& doll;
  Packet::Avatar workingCopy;
  Job calmingDown;
};

}  // namespace quillmart
