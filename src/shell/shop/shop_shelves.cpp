/*
 * Lays out product lists under a strip of tabs and switches between them. ProductList stacks rows
 * of slots from the top down, each slot wired to the shared counter, while ShopShelves builds one
 * tile and one list for each Tab in the same order, so one index serves both. A tap only emits
 * tabTouched; the list changes when the owner calls Select.
 */
#include "shell/shop/shop_shelves.h"

#include "shell/shop/product_slots.h"

namespace quillmart {
namespace {

constexpr float kGap = 18;
constexpr float kTabHeight = 190, kOfferHeight = 220, kProductHeight = 560, kWideCardHeight = 678;
constexpr int kColumns = 3, kRows = 2;

// Chocolate and gold each take seven consecutive ids, six products and then the video offer:
// chocolate 1 to 6 and 7, gold 8 to 13 and 14.
int FirstProductOf(RewardCode currency) {
  return currency == RewardCode::Choco ? 1 : currency == RewardCode::Gold ? 8 : 15;
}

std::string ProductName(int id) { return fmt::format("product_{}", id); }

/// The centre and the width of one of `count` equal columns.
std::pair<float, float> Column(float fullWidth, int count, int index) {
  // One gap is added to the width because the last column needs none after it. With 1160 and four
  // columns the pitch is 294.5 and the width 276.5; the first centre, -441.75, puts its left edge
  // at -580, flush with the node.
  const float pitch = (fullWidth + kGap) / float(count);
  return {pitch * (float(index) - float(count - 1) / 2), pitch - kGap};
}

}  // namespace

// Rows are placed from the centre of the content, so when it grows, the older rows must move up by
// half the growth to keep their distance from the top. After a row of 220, one of 560 makes the
// content 798 high: the first moves from 0 to 289 and the new one sits at -119, flush with the
// bottom.
Node& ProductList::AddRow(std::string name, float height) {
  const float filled = content.Children().empty() ? 0 : content.size.y + kGap;
  const float growth = filled + height - content.size.y;
  for (const auto& row : content.Children()) row->position.y += growth / 2;
  content.size = {node.size.x, filled + height};
  SetOffset(0);
  return content.AddChild(std::move(name), {0, (height - content.size.y) / 2}, {node.size.x, height});
}

void ProductList::AddProducts(RewardCode currency) {
  int id = FirstProductOf(currency);
  // The offer has the highest id of its group but gets the first row; the same number ends the
  // loop below.
  const int videoOffer = id + kColumns * kRows;
  AddRow(ProductName(videoOffer), kOfferHeight).Add<InappProductSlot>(counter, videoOffer);
  while (id < videoOffer) {
    Node& row = AddRow("row", kProductHeight);
    for (int column = 0; column < kColumns; ++column, ++id) {
      const auto [x, width] = Column(row.size.x, kColumns, column);
      row.AddChild(ProductName(id), {x, 0}, {width, kProductHeight}).Add<InappProductSlot>(counter, id);
    }
  }
}

void ProductList::AddPackages() {
  for (const Package package : {Package::Big, Package::Small}) {
    AddRow(fmt::format("package_{}", int(package)), kWideCardHeight)
        .Add<PackageProductSlot>(counter, package);
  }
}

Button& ProductList::AddLink(std::string name, std::string picture, TextId title, TextId description) {
  // The card is a local handle to nodes that the tree keeps, so the returned button outlives it.
  const ProductCard card(AddRow(std::move(name), kWideCardHeight), counter.ui, std::move(picture),
                         {theme::kSky, TextId{102220}});
  card.title.text = counter.ui.dt.GetMtext(title);
  card.description.text = counter.ui.dt.GetMtext(description);
  card.button.node.Rename("visit");
  return card.button;
}

ShopShelves::ShopShelves(Node& node, ShopCounter& counter, std::span<const Tab> tabs) : Component(node) {
  const Vec2 listSize = node.size - Vec2{0, kTabHeight + 2 * kGap};
  for (int index = 0; const Tab& tab : tabs) {
    const auto [x, width] = Column(node.size.x, int(tabs.size()), index);
    Node& tile = AddBox(node, fmt::format("tab_{}", tab.name), {x, (node.size.y - kTabHeight) / 2},
                        {width, kTabHeight}, theme::kSlot)
                     .node;
    const auto dress = [&](Node& face, const TextStyle& style) {
      AddIcon(face, tab.icon, {0, 30}, 104);
      AddLabel(counter.ui, face, "caption", tab.caption, {0, -50}, {width - 20, 54}, style);
    };
    dress(tile, theme::kSmall);
    // A coral face with the same icon and caption, as large as the tile, so that it covers the
    // plain one.
    Node& mark = AddBox(tile, "mark", {0, 0}, tile.size, theme::Tile(theme::kCoral)).node;
    dress(mark, theme::kBadgeText.Sized(40));
    strip.Add({mark});
    tile.Add<Button>().tapped.Connect(*this, [this, &counter, index] {
      counter.ui.effects.PlaySound(EffectType::ChangePage);
      tabTouched.Emit(index);
    });

    Node& list =
        node.AddChild(fmt::format("{}_list", tab.name), {0, (listSize.y - node.size.y) / 2}, listSize);
    lists.push_back(&list.Add<ProductList>(counter));
    ++index;
  }
  // Called directly, without tabTouched, to which no owner can have connected yet.
  Select(0);
}

void ShopShelves::Select(int index) {
  strip.TouchItem(index);
  for (ProductList* list : lists) list->node.SetActive(list == lists[index]);
}

}  // namespace quillmart
