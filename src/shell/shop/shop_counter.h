#pragma once

#include "engine/scene/node.h"
#include "shell/ui/ui.h"

namespace quillmart {

class AdManager;
class AppStore;
class DebugPlayerManager;
class ProductRewardPopup;

/// The two packages that switch the rewarded videos off. The small one has no row in the table, whose row
/// of that number is a product of its own.
enum class Package { Small = 1, Big = 22 };

/// Where every product is paid for and handed over, whichever list it was picked from. A product is granted
/// in the frame in which it is paid, even if the scene has gone by then; its popup only shows it.
class ShopCounter : public Component {
 public:
  enum class Payment { Money, Video, Chocolate };

  ShopCounter(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads, AppStore& appStore,
              ProductRewardPopup& productRewardPopup);

  static Payment PaymentOf(const DtShopProduct& product);
  /// What the product would grant now: "Chocolate x30", or for gold "12.0K".
  std::string AmountText(const DtShopProduct& product) const;
  std::string PriceText(const DtShopProduct& product) const;
  std::string PriceText(Package package) const;
  std::string TitleOf(Package package) const;

  void BuyProduct(const DtShopProduct& product);
  void BuyPackage(Package package);

  Ui& ui;
  DebugPlayerManager& player;
  Signal<> packageBought;

 private:
  void ShowAD(const DtShopProduct& product);
  /// An action that grants the product, and shows it if this scene is still there.
  Action Delivery(const DtShopProduct& product);
  std::string StoreIdOf(Package package) const;
  const DtShopProduct& BigPackageRow() const;

  AdManager& ads;
  AppStore& appStore;
  ProductRewardPopup& productRewardPopup;
};

}  // namespace quillmart
