#pragma once

#include "mascot/costume_boxes/costume_box.h"
#include "mascot/my_room/piece_kind.h"
#include "shell/ui/popup_controller.h"

namespace quillmart {

/// Opens a box that has been paid for: draws a piece, shows it, and offers another at the same payment.
class CostumeProductRewardPopup : public PopupController {
 public:
  using Grade = Wardrobe::Grade;

  CostumeProductRewardPopup(Node& node, Ui& ui, DebugPlayerManager& player);

  /// The piece is the player's before this returns; the opening is only for show.
  void CustomShow(const CostumeBox& paidBox);

  /// `roll` is from 0 to 1. Above the box's last threshold the grade stays `previous`.
  static Grade GradeOf(float roll, const DT::CostumeProduct& product, Grade previous);
  /// `roll` is from 0 to 0.89.
  static const PieceKind& PartOf(float roll);

 private:
  struct View {
    Image& boxImage;
    Node& prize;
    Node& info;
    Image& partsImage;
    Image& gradeImage;
    Image& sexImage;
    Text& ItemNameText;
    Image& statImage;
    Text& statNameText;
    Text& statText;
    Button& okButton;
    FaceButton& priceButton;
  };
  static const PopupLook kLook;
  static View BuildView(Ui& ui, Node& body);

  void Draw();
  Routine Unbox();

  DebugPlayerManager& player;
  View view;
  std::optional<CostumeBox> box;
  Grade grade = Grade::N;
  Job unboxing;
};

}  // namespace quillmart
