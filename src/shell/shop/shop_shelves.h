#pragma once

#include <span>

#include "data/reward_code.h"
#include "engine/widgets/scroll_view.h"
#include "shell/shop/shop_counter.h"
#include "shell/ui/tabs.h"

namespace quillmart {

/// A scrolling list of cards, filled from the top. Products are named "product_<id>".
class ProductList : public ScrollView {
 public:
  ProductList(Node& node, ShopCounter& counter) : ScrollView(node, Axis::Vertical), counter(counter) {}

  /// The currency's video offer, and its six products beneath.
  void AddProducts(RewardCode currency);
  void AddPackages();
  /// A card that leads to another place of the game; returns its button.
  Button& AddLink(std::string name, std::string picture, TextId title, TextId description);

 private:
  Node& AddRow(std::string name, float height);

  ShopCounter& counter;
};

/// A row of tabs over a product list each. The owner decides what a tap on a tab does.
class ShopShelves : public Component {
 public:
  struct Tab {
    const char* name;
    const char* icon;
    TextId caption;
  };

  /// Fills its node, and starts on the first tab.
  ShopShelves(Node& node, ShopCounter& counter, std::span<const Tab> tabs);

  ProductList& List(int index) { return *lists.at(index); }
  void Select(int index);

  Signal<int> tabTouched;

 private:
  TapButtonListView strip;
  std::vector<ProductList*> lists;
};

}  // namespace quillmart
