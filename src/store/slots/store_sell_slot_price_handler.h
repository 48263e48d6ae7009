#pragma once

#include "player/debug_player_manager.h"

/// What it takes to open a floor.
namespace quillmart::StoreSellSlotPriceHandler {

/// Null when the table has no such floor.
inline const DT::StoreSellSlotPrice* FindStoreSellSlot(const DTHandler& dt, int countryCode, int slotCode) {
  return dt.tables.dicStoreSellSlotPrice.FindIf([&](const DT::StoreSellSlotPrice& row) {
    return row.CountryCode == countryCode && row.Floor == slotCode;
  });
}

/// Whether the decoration points are enough, with a notice when they are not. Nothing is spent.
inline bool CheckPurchaseIsAvail(const DebugPlayerManager& player, int countryCode, int slotCode) {
  const DT::StoreSellSlotPrice* row = FindStoreSellSlot(player.lookup, countryCode, slotCode);
  return row && player.town.CompareDecoPoint(row->DecoPointCon);
}

}  // namespace quillmart::StoreSellSlotPriceHandler
