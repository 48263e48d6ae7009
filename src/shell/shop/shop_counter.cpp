/*
 * Sells products and packages, and writes their prices and amounts. BuyProduct goes by PaymentOf
 * to a video, the app store or the chocolate balance, and each way ends in the action made by
 * Delivery, which grants the goods and then opens the reward popup. Packages have their own path
 * in BuyPackage, which also books the purchase and tells the cards.
 */
#include "shell/shop/shop_counter.h"

#include "platform/ads/ad_manager.h"
#include "platform/app_store.h"
#include "player/debug_player_manager.h"
#include "shell/shop/product_reward_popup.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

constexpr TextId kSmallPackageTitle{102210};
constexpr const char* kSmallPackageStoreId = "quillmart.package_small";

/// Each currency has six products and then one for a video: chocolate 1 to 7, gold 8 to 14, fuel 15 to 21.
constexpr int kProductsPerCurrency = 7;

RewardCode CurrencyOf(const DtShopProduct& product) {
  // Tested first, because the package does not follow the numbering below.
  if (product.ID == int(Package::Big)) return RewardCode::Choco;
  constexpr std::array kCurrencies{RewardCode::Choco, RewardCode::Gold, RewardCode::Fuel};
  // IDs count from 1, hence the subtraction: 14 gives 13 / 7 = 1, gold, and 15 gives 14 / 7 = 2,
  // fuel. From 22 up, at() throws.
  return kCurrencies.at((product.ID - 1) / kProductsPerCurrency);
}

void ProvideReward(DebugPlayerManager& player, const DtShopProduct& product) {
  const RewardCode code = CurrencyOf(product);
  // Gold is scaled by the idle profit when the reward is granted, not when the purchase starts.
  const AmountPair amount = code == RewardCode::Gold ? player.idleProfit.ScaledReward(product.RewardCount)
                                                     : AmountPair{product.RewardCount};
  player.wallet.Grant(code, amount.value, amount.unit);
}

}  // namespace

ShopCounter::ShopCounter(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads, AppStore& appStore,
                         ProductRewardPopup& productRewardPopup)
    : Component(node),
      ui(ui),
      player(player),
      ads(ads),
      appStore(appStore),
      productRewardPopup(productRewardPopup) {}

ShopCounter::Payment ShopCounter::PaymentOf(const DtShopProduct& product) {
  // The last of each seven, 7, 14 and 21, is the video. This has to be asked first, or 7 would
  // count as chocolate sold for money.
  if (product.ID % kProductsPerCurrency == 0) return Payment::Video;
  return CurrencyOf(product) == RewardCode::Choco ? Payment::Money : Payment::Chocolate;
}

std::string ShopCounter::AmountText(const DtShopProduct& product) const {
  if (product.ID == int(Package::Big)) return ui.dt.Format(TextId{32001}, product.RewardCount);
  if (RewardCode(product.RewardItemID) != RewardCode::Gold)
    return ui.dt.Format(product.DescMtextID, product.RewardCount);
  // The same scaling as in ProvideReward, so that the amount shown and the amount granted follow
  // one formula.
  const auto [value, unit] = player.idleProfit.ScaledReward(product.RewardCount);
  return ui.dt.GetGoldPriceText(value, unit);
}

std::string ShopCounter::PriceText(const DtShopProduct& product) const {
  const Payment payment = PaymentOf(product);
  if (payment == Payment::Video) return ui.dt.GetMtext(texts::kFree);
  return payment == Payment::Money ? appStore.PriceText(product.Google) : std::to_string(product.Price);
}

std::string ShopCounter::PriceText(Package package) const { return appStore.PriceText(StoreIdOf(package)); }

std::string ShopCounter::TitleOf(Package package) const {
  return package == Package::Big ? ui.dt.GetMtext(BigPackageRow().TitleMtextID)
                                 : ui.dt.GetMtext(kSmallPackageTitle);
}

std::string ShopCounter::StoreIdOf(Package package) const {
  return package == Package::Big ? BigPackageRow().Google : kSmallPackageStoreId;
}

const DtShopProduct& ShopCounter::BigPackageRow() const {
  return ui.dt.tables.dicShopProduct.At(int(Package::Big));
}

void ShopCounter::BuyProduct(const DtShopProduct& product) {
  switch (PaymentOf(product)) {
    case Payment::Video:
      return ShowAD(product);
    case Payment::Money:
      return appStore.Purchase({product.Google, ui.dt.GetMtext(product.TitleMtextID)},
                               [deliver = Delivery(product)](bool paid) {
                                 if (paid) deliver();
                               });
    case Payment::Chocolate:
      // Checked here as well as on the card, so that the price is taken only from a balance that
      // covers it.
      if (!player.wallet.CompareChoco(product.Price)) return;
      player.wallet.ConsumeChoco(product.Price);
      return Delivery(product)();
  }
}

void ShopCounter::ShowAD(const DtShopProduct& product) {
  const auto code = RewardCode(product.RewardItemID);
  // Fuel can be had for a video at any time, while chocolate and gold depend on the player's
  // offers. A refusal shows a notice and starts no video.
  const bool offered = code == RewardCode::Fuel ||
                       (code == RewardCode::Choco && player.offers.AdChocoTimeAvail()) ||
                       (code == RewardCode::Gold && player.offers.AdGoldTimeCheck());
  if (!offered) return ui.notices.ShowNoticePopup(NoticeId::AdOfferUsed);
  ads.ShowRewardedAd(Delivery(product));
}

void ShopCounter::BuyPackage(Package package) {
  const Action announce = Guard([this] { packageBought.Emit(); });
  appStore.Purchase({StoreIdOf(package), TitleOf(package)},
                    [&player = player, package, deliver = Delivery(BigPackageRow()), announce](bool paid) {
                      if (!paid) return;
                      // Chocolate comes with the big package alone, and not again if the package
                      // is already owned. The test has to stand before offers.BuyPackage books the
                      // purchase.
                      if (package == Package::Big && !player.data.prod) deliver();
                      player.offers.BuyPackage(int(package));
                      // Comes last, since the cards read the ownership anew when they hear it.
                      announce();
                    });
}

Action ShopCounter::Delivery(const DtShopProduct& product) {
  // The product is held by reference until the payment or video is over, so it must be a row that
  // lives that long, not a temporary.
  const Action show = Guard([this, &product] {
    productRewardPopup.CustomShow(RewardCode(product.RewardItemID), AmountText(product));
  });
  // Captures the player and not this, so the grant does not depend on the counter. Only the popup
  // needs it, and that part goes through Guard. Granting comes first, as the popup expects a
  // reward already booked.
  return [&player = player, &product, show] {
    ProvideReward(player, product);
    show();
  };
}

}  // namespace quillmart
