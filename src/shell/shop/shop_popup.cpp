/*
 * Fills a ShopShelves with chocolate, gold and package lists and decides what a tap on a tab does.
 * The shelves only emit tabTouched; ToggleChanged passes the index on to Select or, for fuel,
 * shows a notice and leaves the current list in place.
 */
#include "shell/shop/shop_popup.h"

#include "shell/shop/shop_shelves.h"
#include "shell/ui/notices.h"

namespace quillmart {
namespace {

// The order must follow the `Tab` enum, whose values index both these entries and the lists.
constexpr ShopShelves::Tab kTabs[] = {
    {"chocolate", "icons/chocolate", TextId{102202}},
    {"gold", "icons/coin", TextId{102203}},
    {"fuel", "icons/fuel", TextId{102204}},
    {"packages", "props/package_small", TextId{102205}},
};

}  // namespace

ShopPopup::ShopPopup(Node& node, ShopCounter& counter)
    : PopupController(node, counter.ui, {.title = TextId{102201}, .size = {1300, 1810}}),
      shelves(body.AddChild("shelves", {0, -30}, {1160, 1604}).Add<ShopShelves>(counter, kTabs)) {
  shelves.List(kChocolateTab).AddProducts(RewardCode::Choco);
  shelves.List(kGoldTab).AddProducts(RewardCode::Gold);
  shelves.List(kPackageTab).AddPackages();
  shelves.node.Find("tab_fuel")->greyed = true;
  shelves.tabTouched.Connect(*this, [this](int index) { ToggleChanged(index); });
}

void ShopPopup::CustomShow() {
  Show();
  shelves.Select(kChocolateTab);
}

// Selects chocolate first, so a call for the fuel tab ends on chocolate under the notice.
void ShopPopup::TargetShow(int value) {
  CustomShow();
  ToggleChanged(value);
}

void ShopPopup::ToggleChanged(int index) {
  if (index == kFuelTab) return ui.notices.ShowNoticePopup(NoticeId::NotAvailable);
  shelves.Select(index);
}

}  // namespace quillmart
