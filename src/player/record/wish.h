#pragma once

#include <string>
#include <vector>

#include "player/record/packet.h"

namespace quillmart {

/// What one wish pays: the price of one piece, however many were wished for.
struct OrderReward {
  int toyID = 0;
  int goldRewardValue = 0;
  int goldRewardUnit = 0;
  int expReward = 5;
  float feverPoint = 25;
  const DtToyData* dtToyData = nullptr;
};

/// One toy that a customer wishes for. `Wishes` makes them.
struct StoreCustomerWishList {
  const std::string& GetImageName() const { return dtToy->imageName; }

  int toyID = 0;
  int toyCount = 0;
  int price = 0;  ///< Of one piece.
  int priceUnit = 0;
  int customerType = 0;  ///< The customer's look.
  Packet::Toy packetToy;
  const DtToyData* toyData = nullptr;
  OrderReward orderReward;
  const DtToy* dtToy = nullptr;
};

using WishList = std::vector<StoreCustomerWishList>;

}  // namespace quillmart
