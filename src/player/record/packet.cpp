/*
 * Turns a clerk into a row of ints and back, with one table of columns driving both directions.
 */
#include "player/record/packet.h"

#include <array>

namespace quillmart::Packet {
namespace {

// The order is the stored format, so moving a column would misread existing rows. `uid` and
// `contenance` have no column and come back as 0.
constexpr std::array<int Avatar::*, Avatar::kRowLength> kColumns{
    &Avatar::_uid,          &Avatar::avatarID,  &Avatar::avatarType, &Avatar::backHairWear,
    &Avatar::clothWerar,    &Avatar::faceWear,  &Avatar::legWear,    &Avatar::lv,
    &Avatar::building_uid,  &Avatar::floor_uid, &Avatar::index,      &Avatar::stamina,
    &Avatar::breakTimeCount};

}  // namespace

Avatar Avatar::FromRow(const std::vector<int>& row) {
  Avatar avatar;
  // A short row throws, and extra values are ignored.
  for (size_t column = 0; column < kRowLength; ++column) avatar.*kColumns[column] = row.at(column);
  return avatar;
}

std::vector<int> Avatar::ToRow() const {
  std::vector<int> row;
  for (const auto column : kColumns) row.push_back(this->*column);
  return row;
}

}  // namespace quillmart::Packet
