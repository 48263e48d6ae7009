#pragma once

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "player/record/player_data.h"

namespace quillmart {

/// A key of the save file and the field that it keeps.
struct SaveKey {
  template <class... Types>
  using FieldOf = std::variant<Types PlayerData::*...>;
  using Field = FieldOf<int, float, bool, std::string, BigInt, IntList, IntRows, std::vector<bool>,
                        std::vector<std::string>, std::vector<glm::vec3>,
                        std::vector<std::vector<Packet::DeliveryToy>>>;

  const void* AddressIn(const PlayerData& data) const {
    return std::visit([&](auto member) -> const void* { return &(data.*member); }, field);
  }

  std::string_view name;
  Field field;
  // The range of a plain integer.
  int least = 0;
  int most = INT_MAX;
};

/// Every key, in the order of loading.
std::span<const SaveKey> SaveKeys();

}  // namespace quillmart
