/*
 * Dresses a doll by looking up a sprite for each worn piece, within the avatar's own set and with
 * what the wardrobe holds for that part.
 */
#include "store/staff/outfit.h"

namespace quillmart {

void DrawOutfit(Doll& doll, const Ui& ui, const Wardrobe& wardrobe, const Packet::Avatar& avatar) {
  using enum GameEnum::Costume;
  const auto piece = [&](GameEnum::Costume part, int position) {
    return ui.resources.GetCostume(avatar.avatarType, part, position,
                                   wardrobe.Owned(avatar.avatarType, part));
  };
  doll.backHairImage.sprite = piece(Hair, avatar.backHairWear);
  doll.faceImage.sprite = piece(Face, avatar.faceWear);
  doll.shoes.sprite = piece(Leg, avatar.legWear);
  doll.cloth.sprite = piece(Cloth, avatar.clothWerar);
  // Arms have no entry of their own: they follow the cloth, so the sleeves match it.
  doll.leftArm.sprite = doll.rightArm.sprite = piece(Arm, avatar.clothWerar);
}

}  // namespace quillmart
