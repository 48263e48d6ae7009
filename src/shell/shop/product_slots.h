#pragma once

#include "shell/shop/shop_counter.h"
#include "shell/ui/widgets.h"

namespace quillmart {

/// The parts of a card in a shop's list. A node wider than it is high gets them side by side.
struct ProductCard {
  ProductCard(Node& node, Ui& ui, std::string picture, const ButtonLook& look);

  Text& title;
  Text& description;
  FaceButton& button;  ///< Named "buy".
};

/// One product of the table.
class InappProductSlot : public Component {
 public:
  InappProductSlot(Node& node, ShopCounter& counter, int shopProductId);

 private:
  void OnEnable() override { Init(); }
  void Init();

  ShopCounter& counter;
  const DtShopProduct& dtShopProduct;
  ProductCard card;
};

/// A package. Once either has been bought, neither is on sale.
class PackageProductSlot : public Component {
 public:
  PackageProductSlot(Node& node, ShopCounter& counter, Package package);

 private:
  void PurchasedCheck();

  ShopCounter& counter;
  Package package;
  ProductCard card;
};

}  // namespace quillmart
