#pragma once

#include "platform/app_store.h"
#include "platform/local/stand_in.h"

namespace quillmart {

/// Hands over whatever the player confirms. Its prices are for show: no money is charged.
class LocalAppStore : public StandIn, public AppStore {
 public:
  using StandIn::StandIn;

  std::string PriceText(const std::string& productId) const override;
  void Purchase(const Product& product, std::function<void(bool paid)> done) override;

  Signal<const Product&, Reply> asked;
};

}  // namespace quillmart
