/*
 * Lays out the shop's cards and ties them to ShopCounter, which sets the prices and does the
 * selling. ProductCard arranges the parts by the node's size, and the two slot classes fill in
 * texts and connect the button. A product card refreshes when it is enabled and when a balance or
 * profit changes; a package card does so when it is built and after a package is bought.
 */
#include "shell/shop/product_slots.h"

#include "player/debug_player_manager.h"

namespace quillmart {
namespace {

using Payment = ShopCounter::Payment;

constexpr TextId kSmallPackageNote{102211}, kOwned{102212};

struct CardLayout {
  Rect picture, title, description, button;
};

// Picks one of three layouts: stacked for a node higher than wide, button at the right for a low
// wide one, and button below the texts for a wide one of 300 or more in height.
CardLayout LayoutFor(Vec2 size) {
  if (size.y > size.x) {
    // Title and button are placed from the edges: the title's centre 62 below the top, the
    // button's 92 above the bottom.
    const float width = size.x - 30, top = size.y / 2;
    return {Rect::Around({0, 62}, {230, 230}), Rect::Around({0, top - 62}, {width, 92}),
            Rect::Around({0, -86}, {width - 16, 56}), Rect::Around({0, 92 - top}, {width - 16, 130})};
  }
  // For a node of 1100 by 240, side is 200, left -290 and right 520. The picture covers -520 to
  // -320, the texts -290 to 180 and the button 200 to 520.
  const float side = std::min(size.y - 40, 480.f), left = side + 60 - size.x / 2, right = size.x / 2 - 30;
  const Rect picture = Rect::Around({(side - size.x) / 2 + 30, 4}, Vec2{side});
  if (size.y < 300) {
    return {picture,
            {{left, 8}, {right - 340, 78}},
            {{left, -66}, {right - 340, 0}},
            {{right - 320, -68}, {right, 72}}};
  }
  return {
      picture, {{left, 140}, {right, 230}}, {{left, -70}, {right, 120}}, {{left, -250}, {right - 30, -94}}};
}

std::string PictureOf(const DtShopProduct& product) {
  // Unless the product is paid for with a video, its Desc column holds the name of its picture.
  if (ShopCounter::PaymentOf(product) != Payment::Video) return fmt::format("props/{}", product.Desc);
  constexpr std::array kByRewardCode{"props/gold_2", "props/chocolate_1", "props/fuel_1"};
  // Reward codes count from 1, so 2 gives the chocolate picture. Anything outside 1 to 3 makes
  // at() throw.
  return kByRewardCode.at(product.RewardItemID - 1);
}

// The labels are left empty, since Init writes the price into them.
ButtonLook LookOf(Payment payment) {
  if (payment == Payment::Money) return {theme::kCoral};
  return payment == Payment::Video ? ButtonLook{theme::kMint, "", "icons/video"}
                                   : ButtonLook{theme::kSun, "", "icons/chocolate"};
}

}  // namespace

// The texts start without a size and are placed in the body, while the button gets its final
// rectangle at once.
ProductCard::ProductCard(Node& node, Ui& ui, std::string picture, const ButtonLook& look)
    : title(AddText(node, "name", {0, 0}, {0, 0})),
      description(AddText(node, "description", {0, 0}, {0, 0})),
      button(AddButton(ui, node, "buy", LayoutFor(node.size).button.Center(),
                       LayoutFor(node.size).button.Size(), look)) {
  const CardLayout layout = LayoutFor(node.size);
  const bool isWide = node.size.x > node.size.y;
  node.Add<Box>(theme::kCard);
  Node& plate = AddBox(node, "plate", layout.picture.Center(), layout.picture.Size() * 0.92f,
                       {theme::kSun.highlight, theme::kFullyRound})
                    .node;
  // The icon takes the full picture area and the plate 92% of it, so at 200 the plate measures 184
  // and the icon reaches past its edge.
  AddIcon(plate, std::move(picture), {0, 0}, layout.picture.Size().x);

  const auto place = [](Text& text, const Rect& area, const TextStyle& style) {
    text.node.position = area.Center();
    text.node.size = area.Size();
    text.style = style;
  };
  place(title, layout.title, isWide ? theme::kAmount.Aligned(Align::Left) : theme::kNote.Sized(38));
  place(description, layout.description,
        isWide ? theme::kNote.Sized(46).Aligned(Align::Left) : theme::kLabel.Sized(42));
}

InappProductSlot::InappProductSlot(Node& node, ShopCounter& counter, int shopProductId)
    : Component(node),
      counter(counter),
      dtShopProduct(counter.ui.dt.tables.dicShopProduct.At(shopProductId)),
      card(node, counter.ui, PictureOf(dtShopProduct), LookOf(ShopCounter::PaymentOf(dtShopProduct))) {
  // Written this->counter because the constructor's parameter hides the member of the same name.
  card.button.tapped.Connect(*this, [this] { this->counter.BuyProduct(dtShopProduct); });
  // The chocolate balance decides whether the button works, and the idle profit changes the
  // amounts of gold. Cards out of view skip the update and catch up in OnEnable.
  for (Signal<>* change : {&counter.player.wallet.chocoChanged, &counter.player.idleProfit.changed}) {
    change->Connect(*this, [this] {
      if (this->node.IsActiveInScene()) Init();
    });
  }
}

void InappProductSlot::Init() {
  card.title.text = counter.ui.dt.GetMtext(dtShopProduct.TitleMtextID);
  card.description.text = counter.AmountText(dtShopProduct);
  card.button.label.text = counter.PriceText(dtShopProduct);
  // Only a price in chocolate can disable the button, namely when the balance does not cover it.
  card.button.SetInteractable(ShopCounter::PaymentOf(dtShopProduct) != Payment::Chocolate ||
                              counter.player.wallet.CompareChoco(dtShopProduct.Price));
}

PackageProductSlot::PackageProductSlot(Node& node, ShopCounter& counter, Package package)
    : Component(node),
      counter(counter),
      package(package),
      card(node, counter.ui, package == Package::Big ? "props/package_big" : "props/package_small", {}) {
  const DTHandler& dt = counter.ui.dt;
  card.title.text = counter.TitleOf(package);
  if (package == Package::Big) {
    // The big package has a row in the product table, under the enum's own value; the small one
    // makes do with a fixed note.
    const DtShopProduct& row = dt.tables.dicShopProduct.At(int(package));
    card.description.text = dt.Format(row.DescMtextID, row.RewardCount);
  } else {
    card.description.text = dt.GetMtext(kSmallPackageNote);
  }
  card.button.tapped.Connect(*this, [&counter, package] { counter.BuyPackage(package); });
  // Each package card listens for either purchase, because buying one takes the other off sale
  // too.
  counter.packageBought.Connect(*this, [this] { PurchasedCheck(); });
  PurchasedCheck();
}

void PackageProductSlot::PurchasedCheck() {
  const DebugPlayerManager& player = counter.player;
  // The label depends on this package alone, the button on both. After one is bought, the other
  // still shows its price but cannot be tapped.
  const bool owned = package == Package::Big ? player.data.prod : player.data.prod2;
  card.button.label.text = owned ? counter.ui.dt.GetMtext(kOwned) : counter.PriceText(package);
  card.button.SetInteractable(!player.offers.CheckAdRemovePurchased());
}

}  // namespace quillmart
