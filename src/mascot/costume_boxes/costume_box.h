#pragma once

#include "player/debug_player_manager.h"
#include "shell/ui/widgets.h"

namespace quillmart {

class AdManager;

/// One row of the costume product table, with the way it is paid for.
class CostumeBox {
 public:
  enum class Payment { Video = 1, Gold, Choco };

  struct Look {
    const char* name;
    TextId title;
    TextId note;
    const char* sprite;
    const char* openSprite;
    const char* currency;
    theme::Tone tone;
  };

  CostumeBox(DebugPlayerManager& player, AdManager& ads, int index)
      : product(&player.lookup.FindCostumeProduct(index)), player(&player), ads(&ads) {}

  const DT::CostumeProduct& Product() const { return *product; }
  const Look& GetLook() const;

  /// Runs `paid` once the price has been taken: at once, or when a video pays, which may be never.
  /// A video's turn is spent before it plays.
  void Pay(Action paid) const;
  /// Puts the price on a button. One that would refuse without a word is drawn grey.
  void ShowPrice(FaceButton& button) const;

 private:
  Payment GetPayment() const { return Payment(product->Type); }
  const DT::GoldCostumeBoxPrice& GoldPrice() const;
  void PayFree(Action paid) const;

  const DT::CostumeProduct* product;
  DebugPlayerManager* player;
  AdManager* ads;
};

}  // namespace quillmart
