/*
 * Describes hair, cloth and shoes as constant data, so that the stat board, the piece list and the
 * doll can treat them with the same code. Two numbers must be kept apart: a position in the owned
 * list, which WornBy and PutOn use, and a costume id, which Row and Thumb expect. Owned gives the
 * list that turns the first into the second.
 */
#pragma once

#include <array>

#include "player/debug_player_manager.h"
#include "shell/ui/ui.h"

namespace quillmart {

/// One of the three kinds of costume piece, under the names that the record, the tables and the sprites
/// have for it, and the stat that it sets.
struct PieceKind {
  /// The costume ids that a set owns of this kind; an outfit is a position in each such list.
  const IntList& Owned(const DebugPlayerManager& player, int avatarType) const {
    return player.wardrobe.Owned(avatarType, part);
  }
  int WornBy(const Packet::Avatar& avatar) const { return avatar.*wear; }
  void PutOn(Packet::Avatar& avatar, int position) const {
    avatar.*wear = position;
    // Hair and face share a position, so a change of hair has to carry the face along or the two
    // would no longer match.
    if (part == GameEnum::Costume::Hair) avatar.faceWear = position;
  }

  const DT::CostumeData& Row(const DTHandler& dt, int avatarType, int costumeId) const {
    return dt.FindCostumeData(avatarType, int(option), costumeId);
  }
  std::string Thumb(const Ui& ui, int avatarType, int costumeId) const {
    return ui.resources.GetCostumeThumb(avatarType, thumb, costumeId);
  }
  std::string StatText(const DTHandler& dt, int stat) const {
    // Without a format the bare number is shown, so a stat of 3 becomes "3".
    return statFormat ? dt.Format(*statFormat, stat) : std::to_string(stat);
  }

  const char* name;
  GameEnum::Costume part;
  GameEnum::CostumeThumb thumb;
  Wardrobe::PartsOption option;
  // A pointer to the member of the record that holds the worn position, which lets WornBy and
  // PutOn serve each kind without a branch.
  int Packet::Avatar::*wear;
  TextId statName;
  std::optional<TextId> statFormat;
  const char* statIcon;
};

inline constexpr PieceKind kHair{"hair",
                                 GameEnum::Costume::Hair,
                                 GameEnum::CostumeThumb::Hair,
                                 Wardrobe::PartsOption::Hair,
                                 &Packet::Avatar::backHairWear,
                                 TextId{502},
                                 TextId{506},
                                 "icons/chat"};
inline constexpr PieceKind kCloth{"cloth",
                                  GameEnum::Costume::Cloth,
                                  GameEnum::CostumeThumb::Cloth,
                                  Wardrobe::PartsOption::Cloth,
                                  &Packet::Avatar::clothWerar,
                                  TextId{503},
                                  std::nullopt,
                                  "icons/heart"};
inline constexpr PieceKind kShoes{"shoes",
                                  GameEnum::Costume::Leg,
                                  GameEnum::CostumeThumb::Leg,
                                  Wardrobe::PartsOption::Shoes,
                                  &Packet::Avatar::legWear,
                                  TextId{504},
                                  TextId{507},
                                  "icons/coffee"};
// The stat board lays out its rows from top to bottom in this order. It holds the addresses of the
// inline constants, which are the same in each source file, so a kind can be recognised by
// comparing addresses.
inline constexpr std::array kPieceKinds{&kHair, &kCloth, &kShoes};

}  // namespace quillmart
