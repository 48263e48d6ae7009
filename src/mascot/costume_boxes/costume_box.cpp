/*
 * Turns the payment type of a product row into a look, a price and a way to charge. Gold and choco
 * are taken from the wallet on the spot, and the callback runs before Pay returns. A video spends
 * a turn and hands the callback to the ad manager instead. A refused payment returns without
 * running the callback.
 */
#include "mascot/costume_boxes/costume_box.h"

#include "engine/core/log.h"
#include "platform/ads/ad_manager.h"

namespace quillmart {
namespace {

/// By `Payment`.
constexpr std::array<CostumeBox::Look, 3> kLooks{{
    {"video_box", TextId{105080}, TextId{105081}, "props/costume_box_video", "props/costume_box_video_open",
     "icons/video", theme::kMint},
    {"gold_box", TextId{105082}, TextId{105083}, "props/costume_box_gold", "props/costume_box_gold_open",
     "icons/coin", theme::kCoral},
    {"premium_box", TextId{105084}, TextId{105085}, "props/costume_box_premium",
     "props/costume_box_premium_open", "icons/chocolate", theme::kLilac},
}};

}  // namespace

// Types count from 1, so Video reads entry 0 and Choco entry 2. A type outside 1 to 3 makes `at`
// throw.
const CostumeBox::Look& CostumeBox::GetLook() const { return kLooks.at(product->Type - 1); }

const DT::GoldCostumeBoxPrice& CostumeBox::GoldPrice() const {
  return player->lookup.FindGoldCostumeBoxPriceData(player->data.goldCostumeBoxPurchaseCount);
}

void CostumeBox::Pay(Action paid) const {
  switch (GetPayment()) {
    case Payment::Video:
      return PayFree(std::move(paid));
    case Payment::Gold:
      if (!player->wallet.PayGold(GoldPrice().PriceValue, GoldPrice().PriceUnit)) return;
      // GoldPrice depends on the purchase count, so the charge comes before this step. The
      // callback comes after it, so that a button it redraws is priced from the new count.
      player->offers.AddGoldCostumePurchaseCount();
      return paid();
    case Payment::Choco:
      if (!player->wallet.CompareChoco(product->PayValue)) return;
      player->wallet.ConsumeChoco(product->PayValue);
      return paid();
  }
}

void CostumeBox::PayFree(Action paid) const {
  // Both checks come before the turn is counted, so a refusal here costs the player nothing.
  if (!player->offers.AdCostumeGachaAvailCheck()) return;
  if (!player->offers.AdcostumeTimeCheck()) return Log::Warning("시간 안됏음");
  player->offers.UseAdCostumeGachaCount();
  ads->ShowRewardedAd(std::move(paid));
}

void CostumeBox::ShowPrice(FaceButton& button) const {
  button.SetTone(GetLook().tone);
  button.icon.sprite = GetLook().currency;
  switch (GetPayment()) {
    case Payment::Video:
      button.label.text = fmt::format("{}/{}", player->data.costumeADCount, kCostumeAdsPerDay);
      return button.SetInteractable(player->offers.AdCostumeGachaAvailCheck());
    case Payment::Gold:
      button.label.text = player->lookup.GetGoldPriceText(GoldPrice().PriceValue, GoldPrice().PriceUnit);
      // Gold stays tappable whatever the balance, unlike the other two payments, which follow
      // their checks.
      return button.SetInteractable(true);
    case Payment::Choco:
      button.label.text = std::to_string(product->PayValue);
      return button.SetInteractable(player->wallet.CompareChoco(product->PayValue));
  }
}

}  // namespace quillmart
