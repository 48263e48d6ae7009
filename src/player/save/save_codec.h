#pragma once

#include "player/save/save_keys.h"

namespace quillmart {

/// The stored form of the key's field, as JSON. Big integers are decimal texts, and the trucks' loads one
/// flat list of [toy id, amount].
std::string Encode(const SaveKey& key, const PlayerData& data);

enum class Decoded {
  Whole,
  /// A list with bad elements. They keep their places, as -1 or empty, so that parallel lists stay in step.
  Partly,
  /// The field is unchanged.
  Nothing,
};

Decoded Decode(const SaveKey& key, std::string_view json, PlayerData& data);

}  // namespace quillmart
