#pragma once

#include <optional>

#include "player/debug_player_manager.h"

// The gold that an upgrade costs. What has reached its top level has no price, and cannot be paid for.
namespace quillmart {

struct Price {
  int value;
  int unit;
};

template <class Row>
std::optional<Price> PriceOf(const Row& row, bool hasNextLevel = true) {
  if (!hasNextLevel) return std::nullopt;
  return Price{row.PriceValue, row.PriceUnit};
}

inline bool CanPay(const DebugPlayerManager& player, std::optional<Price> price) {
  return price && player.wallet.HasGold(price->value, price->unit);
}

/// Shows a notice when the gold falls short.
[[nodiscard]] inline bool Pay(DebugPlayerManager& player, std::optional<Price> price) {
  return price && player.wallet.PayGold(price->value, price->unit);
}

inline std::optional<std::string> PriceText(const DTHandler& dt, std::optional<Price> price) {
  if (!price) return std::nullopt;
  return dt.GetGoldPriceText(price->value, price->unit);
}

}  // namespace quillmart
