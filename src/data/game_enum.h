#pragma once

namespace quillmart::GameEnum {

/// The countries, by their code in the tables.
enum class Building { Korea = 1, America, Germany, Netherlands };

/// The layers of the doll.
enum class Costume { Hair, Face, Arm, Cloth, Leg };

/// The kinds of piece in costume lists and thumbnails.
enum class CostumeThumb { Hair, Cloth, Leg, Eye };

}  // namespace quillmart::GameEnum
