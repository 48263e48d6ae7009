/*
 * Lays out a card for each costume box and joins its buttons to two popups created up front. A
 * purchase goes through CostumeBox::Pay, whose callback counts the achievement and opens the
 * reward popup. Init redraws the prices on all cards, and runs after anything here that may have
 * changed them.
 */
#include "mascot/costume_boxes/costume_shop.h"

namespace quillmart {
namespace {

constexpr TextId kShopTitle{105089};
constexpr int kBoxes = 3;
constexpr Vec2 kCardSize{1140, 540};

}  // namespace

CostumeShop::CostumeShop(Node& node, Ui& ui, DebugPlayerManager& player, AdManager& ads, Node& popups)
    : Component(node),
      ui(ui),
      player(player),
      popup(popups.AddChild("costume_reward_popup").Add<CostumeProductRewardPopup>(ui, player)),
      costumeProductListPopup(popups.AddChild("costume_odds_popup").Add<CostumeProductListPopup>(ui)) {
  AddBackdrop(node, "room/boxes_backdrop");
  AddRibbon(ui, node, kShopTitle, FromTopLeft({720, 420}), 1020);
  // Product indexes start at 1. The cards land at y = 850, 1430 and 2010, and at 540 high they
  // leave gaps of 40.
  for (int index = 1; index <= kBoxes; ++index)
    AddSlot(CostumeBox(player, ads, index), FromTopLeft({720, 270 + 580 * index}));
  // Boxes can also be bought inside the reward popup, so the prices may have changed by the time
  // it closes.
  popup.SetEndDelegate(Guard([this] { Init(); }));
  player.wallet.chocoChanged.Connect(*this, [this] { Init(); });
  Init();
}

void CostumeShop::AddSlot(const CostumeBox& box, Vec2 at) {
  const CostumeBox::Look& look = box.GetLook();
  Node& card = AddPanel(node, look.name, at, kCardSize);
  AddBox(card, "halo", {-320, 4}, {400, 400}, {look.tone.highlight, theme::kFullyRound});
  AddImage(card, "picture", look.sprite, {-320, 20}, {380, 380});
  AddLabel(ui, card, "box_name", look.title, {210, 160}, {580, 84}, theme::kHeading.Aligned(Align::Left));
  AddLabel(ui, card, "note", look.note, {210, 44}, {580, 130}, theme::kNote.Sized(42).Aligned(Align::Left));

  FaceButton& buy = AddButton(ui, card, "buy", {126, -126}, {420, 156}, {.icon = look.currency});
  // Captured by value, because `box` refers to a temporary that is gone once the constructor's
  // loop moves on.
  buy.tapped.Connect(*this, [this, box] { TouchProductPurchaseButton(box); });
  AddIconButton(ui, card, "odds", "icons/odds", {430, -126}, theme::kCream, 148)
      .tapped.Connect(*this, [this, box] { costumeProductListPopup.CustomShow(box); });
  slots.push_back({box, buy});
}

void CostumeShop::Init() {
  for (const auto& [box, priceButton] : slots) box.ShowPrice(priceButton);
}

void CostumeShop::TouchProductPurchaseButton(const CostumeBox& box) {
  box.Pay(Guard([this, box] {
    player.achievements.AchievementCountUp(Achievement::PurchaseCostume);
    popup.CustomShow(box);
  }));
  // A video spends its turn before its callback runs, so the count is redrawn here without
  // waiting.
  Init();
}

}  // namespace quillmart
